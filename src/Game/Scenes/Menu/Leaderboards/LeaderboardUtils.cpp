/*
 * Looks up whether a level was ever completed; an invalid level, or one without a record, counts
 * as not completed.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaderboardUtils.h"

#include "Game/GameProgress/GameProgress.h"
#include "Game/Levels/LevelPackRegistry.h"

namespace Tandwick::LeaderboardUtils {

bool IsLevelCompleted(const GameProgress& progress, const LevelDescription& level) {
    if (!level.isValid()) {
        return false;
    }
    const LevelRecord* record = progress.TryGetLevelProgress(level.levelDate());
    return record && record->any.completed;
}

}  // namespace Tandwick::LeaderboardUtils
