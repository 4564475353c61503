#pragma once

#include <memory>

#include "Engine/Calendar/DateTime.h"
#include "Game/GameProgress/CalendarBookmarkState.h"
#include "Game/GameProgress/LevelRecord.h"
#include "Game/Skins/CollectionUnlockStatus.h"

namespace Tandwick {

class GameProgress;
struct WinStreakRewards;
class LevelDescription;
class LevelPackRegistry;

/// Where the player stood before the first try of a level. The result screen and the calendar animate what has
/// changed since.
struct OriginalSaveState {
    /// The standing of the player of `progress` at the time `now`.
    static std::shared_ptr<const OriginalSaveState> Create(const LevelDescription& level, GameProgress& progress,
                                                           const WinStreakRewards& starSkins,
                                                           const LevelPackRegistry& registry, DateTime now);

    // Of the level.
    LevelRecord::Progress levelProgress;
    bool crownCollected = false;
    int levelBonusStars = 0;
    int levelHintsAcquired = 0;
    int levelShieldsAcquired = 0;

    // Of its month.
    CalendarBookmarkState bookmarkState;
    CollectionUnlockStatus collectionUnlockStatus;

    // Of the player.
    bool freeHintsMode = false;
    int hintsTotal = 0;
    int shieldsTotal = 0;
    int totalStarSkinsUnlocked = 0;
    int winStreakDaily = 0;
    int winStreakMedal = 0;
};

}  // namespace Tandwick
