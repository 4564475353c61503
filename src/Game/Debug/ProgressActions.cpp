/*
 * Carries out the bulk changes to the player's progress behind the debug buttons. The functions
 * that write progress change it in memory first and commit once at the end. Unlocking levels
 * touches no progress at all: it moves the clock, which is what decides whether a level is open.
 */
#include "Game/Debug/ProgressActions.h"

#include "Engine/Core/Random.h"
#include "Game/Debug/PageParts.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/ShuffledLevels.h"
#include "Game/Notifications/PendingNotificationsPrompt.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick::ProgressActions {
namespace {

constexpr int kAllStars = 10;
// Puts the clock two hours past the last level's date, not exactly on it.
constexpr TimeSpan kIntoLastDay = TimeSpan::FromHours(2);

/// A chance happens when it is at least a uniform draw from [0, 1], so 1 always does.
bool Happens(float chance) {
    return chance >= Random::Generator().Value();
}

}  // namespace

void SetRandomProgress(PlayerProgress& player, float chanceOfCompletion, float chanceOfDaily, float chanceOfAllStars) {
    const auto* registry = Services::TryGet<LevelPackRegistry>();
    const auto* protectedTime = Services::TryGet<ProtectedTime>();
    // Checked before anything is written, so without either service the progress stays as it was.
    if (!registry || !protectedTime) {
        return;
    }
    GameProgress& progress = player.GetProgress();
    std::optional<LevelDescription> level = registry->GetFirstLevelPack().GetFirstLevel();
    while (level && level->isValid()) {
        LevelRecord& record = progress.GetLevelProgress(level->levelDate());
        // Done before the draw, so that a level that is not completed ends up empty and does not
        // keep its old result.
        record.Reset();
        if (Happens(chanceOfCompletion)) {
            const int someStars = Random::Range(0, kAllStars);
            const bool isDaily = Happens(chanceOfDaily);
            const int stars = Happens(chanceOfAllStars) ? kAllStars : someStars;
            record.OnLevelCompletedDebug(stars, kAllStars, isDaily, 1);
        }
        level = level->TryGetNextLevel();
        // Tests the next level, not the current one: the first level is always rewritten, and the
        // walk ends before the first locked one.
        if (level && !level->IsUnlocked(*protectedTime)) {
            break;
        }
    }
    player.CommitProgress();
    // Needs the finished progress, so it follows the loop and the commit.
    RefreshCalendarDaysVisuals(progress, *protectedTime);
}

void ResetProgress(PlayerProgress& player, IStorage& storage) {
    storage.Override(NotificationsPromptData{});
    storage.Override(ShuffledLevelsData{});
    player.GetProgress().Reset();
    player.CommitProgress();
}

void ResetTutorial(PlayerProgress& player) {
    player.GetProgress().ResetTutorial();
    player.CommitProgress();
}

void UnlockAllLevels() {
    const auto* registry = Services::TryGet<LevelPackRegistry>();
    if (!registry) {
        return;
    }
    TravelTo(registry->GetLastLevelPack().GetLastLevel().levelDate() + kIntoLastDay);
}

}  // namespace Tandwick::ProgressActions
