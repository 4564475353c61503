/*
 * Holds the time of a whole run against the goal, failing the mission during play once the limit
 * is passed and judging the run's total at its end.
 */
#include "Game/Scenes/Gameplay/EventMission/Handlers/TimeMissionHandler.h"

#include <cmath>

#include "Game/Events/EventLevels/EventRun.h"

namespace Tandwick {

void TimeMissionHandler::ProcessSequenceStart() {
    m_earlierLevelsSeconds = Run().GetLevelSequenceTimeSpend();
}

void TimeMissionHandler::Process() {
    if (IsActive() && !m_isLevelWon && IsOverGoal(m_earlierLevelsSeconds + level().SecondsThisTry())) {
        NotifyFail(Failed);
    }
}

void TimeMissionHandler::ProcessSequenceRestart(LevelStartReason) {
    if (FailedInThisTry()) {
        // The lost try's time is left out: with a goal of 60 and 45 seconds from earlier levels,
        // the mission can still be won.
        SaveAs(IsOverGoal(m_earlierLevelsSeconds) ? Failed : Restarting);
    }
}

void TimeMissionHandler::ProcessSequenceEnd() {
    const float seconds = Run().GetLevelSequenceTimeSpend();
    if (!IsActive()) {
        ShowStatus(false);
    } else if (IsOverGoal(seconds)) {
        NotifyFail(Failed);
    } else {
        // Rounding up cannot pass the goal, which is a whole number: 58.2 becomes 59.
        Complete(static_cast<int>(std::ceil(seconds)));
    }
}

}  // namespace Tandwick
