/*
 * Changes only how the time is written; storing and refreshing it stay with the base class.
 */
#include "Game/MoreLocalization/LocalizedTimeComponentWithFormat.h"

#include "Game/MoreLocalization/TimeSpanLocalization.h"

namespace Tandwick {

REGISTER_COMPONENT(LocalizedTimeComponentWithFormat);

std::string LocalizedTimeComponentWithFormat::Render() const {
    // The values fill TimeFormatOptions by position, so they must follow its field order.
    return TimeSpanLocalization::ToLocalizedString(time(),
                                                   {m_maxComponents, m_includeZeroValues, m_useOneValueForHours});
}

}  // namespace Tandwick
