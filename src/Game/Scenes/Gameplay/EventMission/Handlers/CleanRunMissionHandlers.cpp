/*
 * Judges the two missions that ask for a run without a slip: no lost candy, or no press of the
 * restart button. Both watch for the slip during a try or at its restart, and complete with a
 * progress of 1 if the mission is still active when the run ends.
 */
#include "Game/Scenes/Gameplay/EventMission/Handlers/CleanRunMissionHandlers.h"

#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

void FinishWithoutLosingCandyMissionHandler::Subscribe() {
    m_subscriptions.Keep(EventBus::Subscribe<OnCandyDestroyed>([this] {
        if (IsActive()) {
            NotifyFail(FailedAndNotified);
        }
    }));
}

void FinishWithoutLosingCandyMissionHandler::ProcessSequenceRestart(LevelStartReason reason) {
    // A defeat in which no candy was destroyed breaks the mission as well. It is saved silently,
    // as the try is already over.
    if (reason == LevelStartReason::Defeat && IsActive()) {
        SaveAs(Failed);
    }
}

void FinishWithoutLosingCandyMissionHandler::ProcessSequenceEnd() {
    if (IsActive()) {
        Complete(1);
    } else {
        ShowStatus(false);
    }
}

void NoRestartButtonMissionHandler::ProcessSequenceRestart(LevelStartReason reason) {
    const bool isByButton =
        reason == LevelStartReason::ManualRestart || reason == LevelStartReason::ManualRestartWithStarsReset;
    if (isByButton && IsActive()) {
        SaveAs(Failed);
    }
}

void NoRestartButtonMissionHandler::ProcessSequenceEnd() {
    if (IsActive()) {
        Complete(1);
    } else {
        Report(currentState(), false);
    }
}

void NoRestartButtonMissionHandler::ShowStatus(bool) {
    // A failure is news once: the state then moves on to FailedAndNotified, so later calls report
    // it with the sound ignored.
    const bool isNews = currentState() == Failed;
    if (isNews) {
        SaveAs(FailedAndNotified);
    }
    Report(currentState(), !isNews);
}

}  // namespace Tandwick
