#include "Game/Scenes/Menu/Leaderboards/LeaderboardUtils.h"

#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick::LeaderboardUtils {

bool IsLevelCompleted(const LevelDescription& level) {
    if (!level.isValid()) {
        return false;
    }
    const LevelRecord* record = Services::Get<PlayerProgress>().GetProgress().TryGetLevelProgress(level.levelDate());
    return record && record->any.completed;
}

}  // namespace Tandwick::LeaderboardUtils
