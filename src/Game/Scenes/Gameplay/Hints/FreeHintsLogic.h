#pragma once

#include "Game/Levels/LevelStartReason.h"

namespace Tandwick {

class GameProgress;
struct LevelRecord;

/// Counts the failed attempts on the level being played, across its restarts, for the rule that offers a free hint.
class FreeHintsLogic {
public:
    /// Throws on a reason that has no name.
    void OnLevelStarted(LevelStartReason reason, bool returningFromHint);
    bool ShouldForceHintUsageInThisAttempt(GameProgress& progress, const LevelRecord& levelProgress) const;
    int failedAttempts() const { return m_failedAttempts; }

private:
    int m_failedAttempts = 0;
};

}  // namespace Tandwick
