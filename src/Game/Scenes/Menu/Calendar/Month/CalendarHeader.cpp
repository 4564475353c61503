/*
 * Writes a date's month and year into the header and shows each arrow only if its flag allows, so
 * a hidden one cannot be clicked to navigate.
 */
#include "Game/Scenes/Menu/Calendar/Month/CalendarHeader.h"

#include "Engine/Text/Text.h"
#include "Engine/Ui/Controls/Button.h"
#include "Game/MoreLocalization/LocalizedDateComponent.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarHeader);

void CalendarHeader::Init(DateTime date, bool back, bool forward) {
    m_monthTitle->SetDate(date);
    if (m_yearTitle) {
        m_yearTitle->text = std::to_string(date.Year());
    }
    m_previousButton->Object().SetActive(back);
    m_nextButton->Object().SetActive(forward);
}

}  // namespace Tandwick
