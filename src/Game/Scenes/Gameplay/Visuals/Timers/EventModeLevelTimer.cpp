/*
 * Adds the current level's time to that of the run's earlier levels. Begin picks the layout and
 * stores the earlier time, and Show then writes to the text of whichever layout is active.
 */
#include "Game/Scenes/Gameplay/Visuals/Timers/EventModeLevelTimer.h"

#include "Engine/Text/Text.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(EventModeLevelTimer);

constexpr float kShortestBestTime = 0.01f;

void EventModeLevelTimer::OnCreate() {
    ObjectTracker::Track(*this);
}

bool EventModeLevelTimer::Begin(GameSceneController& controller) {
    const auto run = controller.currentTry().Standing();
    if (!run) {
        return false;
    }
    // A best time of 0.01 s or less counts as none.
    const bool hasBestTime = run->bestTime > kShortestBestTime;
    m_defaultTimeHolder->SetActive(!hasBestTime);
    m_bestTimeHolder->SetActive(hasBestTime);
    m_bestPreviousTimerText->text = Format(run->bestTime);
    m_eventTotalTime = run->previousLevelTime;
    return true;
}

void EventModeLevelTimer::Show(float levelSeconds) {
    // With 40 s from earlier levels, 12.5 s into this one shows 52.5.
    const float runSeconds = m_eventTotalTime + levelSeconds;
    (m_bestTimeHolder->IsActive() ? m_bestCurrentTimerText : m_defaultTimerText)->text = Format(runSeconds);
}

}  // namespace Tandwick
