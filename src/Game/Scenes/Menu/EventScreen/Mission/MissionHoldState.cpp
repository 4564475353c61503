/*
 * Keeps the end of a wait and the time text in step: with an end the text is active, without one
 * it is hidden.
 */
#include "Game/Scenes/Menu/EventScreen/Mission/MissionHoldState.h"

#include "Game/MoreLocalization/LocalizedTimeComponentWithFormat.h"
#include "Game/MoreLocalization/TimeSpanExtensions.h"

namespace Tandwick {

REGISTER_COMPONENT(MissionHoldState);

void MissionHoldState::SetEndTime(std::optional<DateTime> endTime, DateTime now) {
    m_endTime = endTime;
    m_timeComponent->Object().SetActive(endTime.has_value());
    if (endTime) {
        m_timeComponent->SetTime(*endTime - now);
    }
}

bool MissionHoldState::UpdateTimeLeftText(DateTime now) {
    if (!m_endTime) {
        return false;
    }
    const TimeSpan remaining = *m_endTime - now;
    // Exactly zero counts as ended. Clearing the end time makes the next call return false, so the
    // caller hears of each end once.
    if (remaining <= TimeSpan()) {
        SetEndTime(std::nullopt, now);
        return true;
    }
    if (TimeSpanExtensions::ShouldUpdateTime(remaining, m_timeComponent->time(), m_timeComponent->maxComponents())) {
        m_timeComponent->SetTime(remaining);
    }
    return false;
}

}  // namespace Tandwick
