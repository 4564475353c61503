/*
 * Adds a countdown to the bubble's life: SetEndTime() arms it, and each late update then measures
 * the time left on the ProtectedTime clock until that has gone below zero. Without an end time
 * nothing is counted.
 */
#include "Game/Scenes/Shared/Tooltips/TooltipWithTimer.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Text/Text.h"
#include "Game/MoreLocalization/LocalizedTimeComponentWithFormat.h"
#include "Game/MoreLocalization/TimeSpanExtensions.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(TooltipWithTimer);

void TooltipWithTimer::SetEndTime(DateTime endTime) {
    m_endTime = endTime;
    m_timerStopped = false;
    m_timerSection->SetActive(true);
}

void TooltipWithTimer::SetHeader(std::string header) {
    m_timerHeader->Object().SetActive(!header.empty());
    m_timerHeader->text = std::move(header);
}

void TooltipWithTimer::OnLateUpdate() {
    // The base class keeps the balloon on the canvas here, so this call must stay.
    Tooltip::OnLateUpdate();
    if (!m_timerStopped) {
        CountDown();
    }
}

void TooltipWithTimer::CountDown() {
    const TimeSpan left = m_endTime - Services::Get<ProtectedTime>().UtcNow();
    m_timerStopped = left < TimeSpan::Zero();
    if (!m_lastDisplayedTime ||
        TimeSpanExtensions::ShouldUpdateTime(left, *m_lastDisplayedTime, m_timeComponent->maxComponents())) {
        // A time left of -2 seconds is passed on as zero, while the raw value is kept for the next
        // comparison.
        m_timeComponent->SetTime(std::max(left, TimeSpan::Zero()));
        m_lastDisplayedTime = left;
    }
}

}  // namespace Tandwick
