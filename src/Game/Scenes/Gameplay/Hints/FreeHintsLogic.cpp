/*
 * Keeps the count of failed attempts up to date at each start of a level, and passes it to
 * GameProgress, which decides on the forced hint.
 */
#include "Game/Scenes/Gameplay/Hints/FreeHintsLogic.h"

#include "Engine/Core/Log.h"
#include "Game/GameProgress/GameProgress.h"

namespace Tandwick {
namespace {

// Gives the new count for a start. Two defeats make 2, a restart that resets the stars keeps 2,
// and a new level returns to 0.
int CountAfter(LevelStartReason reason, int failedAttempts) {
    using enum LevelStartReason;
    switch (reason) {
        case NewLevel:
        case ReplayHintRequested:
            return 0;
        case ManualRestart:
        case RestartFromResult:
        case Defeat:
            return failedAttempts + 1;
        case ManualRestartWithStarsReset:
        case RecordHintRequested:
        case DebugTestAllHints:
            return failedAttempts;
    }
    throw std::out_of_range("reason");
}

}  // namespace

void FreeHintsLogic::OnLevelStarted(LevelStartReason reason, bool returningFromHint) {
    // Coming back from a hint clears the count whatever the reason, which is not even looked at.
    if (returningFromHint) {
        m_failedAttempts = 0;
        return;
    }
    m_failedAttempts = CountAfter(reason, m_failedAttempts);
    Log::Info("OnLevelStarted, failed attempts = {}", m_failedAttempts);
}

bool FreeHintsLogic::ShouldForceHintUsageInThisAttempt(GameProgress& progress, const LevelRecord& levelProgress) const {
    return progress.ShouldForceHintUsageInThisAttempt(levelProgress, m_failedAttempts);
}

}  // namespace Tandwick
