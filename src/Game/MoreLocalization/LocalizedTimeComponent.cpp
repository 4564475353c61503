/*
 * Stores a time span and writes it with the overload that takes no options, so days are counted
 * into the hours.
 */
#include "Game/MoreLocalization/LocalizedTimeComponent.h"

#include "Game/MoreLocalization/TimeSpanLocalization.h"

namespace Tandwick {

REGISTER_COMPONENT(LocalizedTimeComponent);

void LocalizedTimeComponent::SetTime(TimeSpan time) {
    m_time = time;
    Refresh();
}

std::string LocalizedTimeComponent::Render() const {
    return TimeSpanLocalization::ToLocalizedString(m_time);
}

}  // namespace Tandwick
