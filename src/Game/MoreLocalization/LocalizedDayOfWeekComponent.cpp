/*
 * Shows the stored day's full or abbreviated name, asked from the current culture at each refresh.
 * Setting a day refreshes the text at once.
 */
#include "Game/MoreLocalization/LocalizedDayOfWeekComponent.h"

#include "Game/MoreLocalization/LocalizedCulture.h"

namespace Tandwick {

REGISTER_COMPONENT(LocalizedDayOfWeekComponent);

void LocalizedDayOfWeekComponent::SetDayOfWeek(DayOfWeek day) {
    m_dayOfWeek = day;
    Refresh();
}

std::string LocalizedDayOfWeekComponent::Render() const {
    switch (m_renderType) {
        case DayOfWeekRenderType::Full:
            return LocalizedCulture::info().DayName(m_dayOfWeek);
        case DayOfWeekRenderType::Abbreviated:
            return LocalizedCulture::info().AbbreviatedDayName(m_dayOfWeek);
    }
    // Both enumerators return above, so only a value outside the enum gets here.
    throw std::logic_error("Not implemented render type");
}

}  // namespace Tandwick
