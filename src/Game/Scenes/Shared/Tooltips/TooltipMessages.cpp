/*
 * Puts a message onto a bubble: the text is handed over as a getter, and the timer variant adds an
 * end time and a header.
 */
#include "Game/Scenes/Shared/Tooltips/TooltipMessages.h"

#include "Engine/Text/Text.h"
#include "Game/MoreLocalization/LocalizedDynamicText.h"
#include "Game/Scenes/Shared/Tooltips/TooltipWithTimer.h"

namespace Tandwick {

void TooltipDynamicLocalizedMessage::Attach(Tooltip& tooltip) const {
    tooltip.Object().GetOrAdd<LocalizedDynamicText>().Initialize(tooltip.textComponent(), m_localizedMessageGetter);
}

TooltipWithTimerMessage& TooltipWithTimerMessage::WithTimerHeader(std::string header) {
    m_timerHeader = std::move(header);
    return *this;
}

void TooltipWithTimerMessage::Attach(Tooltip& tooltip) const {
    m_text.Attach(tooltip);
    // A plain Tooltip makes the cast null and then shows the text alone, as does any bubble when
    // m_showTimer is false.
    if (auto* const bubble = dynamic_cast<TooltipWithTimer*>(&tooltip); bubble && m_showTimer) {
        bubble->SetEndTime(m_endDateTime);
        bubble->SetHeader(m_timerHeader);
    }
}

}  // namespace Tandwick
