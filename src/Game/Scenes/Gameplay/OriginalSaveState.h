#pragma once

#include <memory>

#include "Game/GameProgress/LevelRecord.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmarkState.h"
#include "Game/Skins/CollectionUnlockStatus.h"

namespace Tandwick {

class LevelDescription;

/// Where the player stood before the first try of a level. The result screen and the calendar animate what has
/// changed since.
struct OriginalSaveState {
    static std::shared_ptr<const OriginalSaveState> Create(const LevelDescription& level);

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
