/*
 * Judges the missions about the stars of a run: all of them, at least so many, at most so many, or
 * exactly so many. Totals come from the EventRun, and a limit is also checked at each step against
 * the stars of the current try.
 */
#include "Game/Scenes/Gameplay/EventMission/Handlers/StarMissionHandlers.h"

#include "Game/Events/EventLevels/EventRun.h"
#include "Game/Events/EventsConfig.h"

namespace Tandwick {

void CollectAllStarsMissionHandler::ProcessSequenceRestart(LevelStartReason) {
    if (FailedInThisTry()) {
        SaveAs(Restarting);
    }
}

void CollectAllStarsMissionHandler::ProcessNextLevelTransition() {
    // The level's number counts the levels offered so far, this one included. At 3 stars a level,
    // the second level makes 6, so 5 collected fail the mission.
    const int starsOffered = Run().GetCurrentEventLevelNumber(level().LevelName()) * EventsConfig::kStarsInLevel;
    if (Run().GetLevelSequenceCollectedStars() < starsOffered && currentState() != FailedAndNotified) {
        NotifyFail(FailedAndNotified);
    }
}

void CollectAllStarsMissionHandler::ProcessSequenceEnd() {
    JudgeAtLeast(Run().GetLevelSequenceCollectedStars(), FailedAndNotified);
}

void CollectStarsAtLeastHandler::ProcessSequenceRestart(LevelStartReason) {
    if (FailedInThisTry()) {
        SaveAs(Active);
    }
}

void CollectStarsAtLeastHandler::ProcessSequenceEnd() {
    JudgeAtLeast(Run().GetLevelSequenceCollectedStars(), FailedAndNotified);
}

void CollectStarsMissionHandler::Process() {
    if (!IsActive()) {
        return;
    }
    sequence().sequenceProgress = StarsOfOtherLevels() + level().StarsThisTry();
    if (sequence().sequenceProgress > goal()) {
        NotifyFail(FailedAndNotified);
    }
}

void CollectStarsMissionHandler::ProcessSequenceRestart(LevelStartReason) {
    if (FailedInThisTry()) {
        // The current level counts among those left, since it is about to be played again: on the
        // last one this gives 1.
        const int levelsLeft = EventsConfig::kLevelsInRun + 1 - Run().GetCurrentEventLevelNumber(level().LevelName());
        SaveAs(CanBeMet(StarsOfOtherLevels(), levelsLeft * EventsConfig::kStarsInLevel) ? Restarting : Failed);
    }
}

void CollectStarsMissionHandler::ProcessNextLevelTransition() {
    if (IsActive() && Run().GetLevelSequenceCollectedStars() > goal()) {
        NotifyFail(Failed);
    }
}

void CollectStarsMissionHandler::ProcessSequenceEnd() {
    const int stars = Run().GetLevelSequenceCollectedStars();
    if (!IsActive()) {
        ShowStatus(false);
    } else if (CanBeMet(stars, 0)) {
        Complete(stars);
    } else {
        NotifyFail(FailedAndNotified);
    }
}

int CollectStarsMissionHandler::StarsOfOtherLevels() const {
    // The stars stored for this level are taken out, so that playing it again does not count them
    // twice: 7 in the run, 2 of them here, leave 5.
    return Run().GetLevelSequenceCollectedStars() - Run().GetLevelCollectedStars(level().LevelName());
}

bool CollectStarsMissionHandler::CanBeMet(int stars, int starsToCome) const {
    // For exactly 5, having 4 with 3 to come can still do, but 4 with none to come cannot, and 6
    // never can.
    return stars <= goal() &&
           (m_conditionType != MissionCompleteConditionType::EqualTo || stars + starsToCome >= goal());
}

}  // namespace Tandwick
