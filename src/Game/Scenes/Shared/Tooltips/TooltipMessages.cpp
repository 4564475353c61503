#include "Game/Scenes/Shared/Tooltips/TooltipMessages.h"

#include "Engine/Text/Text.h"
#include "Game/MoreLocalization/LocalizedDynamicText.h"
#include "Game/Scenes/Shared/Tooltips/DoubleLineTooltip.h"
#include "Game/Scenes/Shared/Tooltips/TooltipWithTimer.h"

namespace Tandwick {

void TooltipDynamicLocalizedMessage::Attach(Tooltip& tooltip) const {
    tooltip.Object().GetOrAdd<LocalizedDynamicText>().Initialize(tooltip.textComponent(), m_localizedMessageGetter);
}

DoubleLineTooltipMessage& DoubleLineTooltipMessage::WithSecondMessage(TextGetter getter) {
    m_secondLocalizedMessageGetter = std::move(getter);
    return *this;
}

void DoubleLineTooltipMessage::Attach(Tooltip& tooltip) const {
    if (auto* const bubble = dynamic_cast<DoubleLineTooltip*>(&tooltip)) {
        bubble->SetFirstLine(m_localizedMessageGetter);
        bubble->SetSecondLine(m_secondLocalizedMessageGetter);
    }
}

TooltipWithTimerMessage& TooltipWithTimerMessage::WithTimerHeader(std::string header) {
    m_timerHeader = std::move(header);
    return *this;
}

void TooltipWithTimerMessage::Attach(Tooltip& tooltip) const {
    m_text.Attach(tooltip);
    if (auto* const bubble = dynamic_cast<TooltipWithTimer*>(&tooltip); bubble && m_showTimer) {
        bubble->SetEndTime(m_endDateTime);
        bubble->SetHeader(m_timerHeader);
    }
}

}  // namespace Tandwick
