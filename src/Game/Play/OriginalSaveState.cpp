/*
 * Copies the player's standing out of the live progress into a snapshot that its holders share and
 * cannot change. CalendarRewards::Of later measures gains against it, so it has to be taken before
 * the win is recorded; taken afterwards, it would hide them.
 */
#include "Game/Play/OriginalSaveState.h"

#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/LevelDescription.h"
#include "Game/Levels/LevelPackRegistry.h"

namespace Tandwick {

std::shared_ptr<const OriginalSaveState> OriginalSaveState::Create(const LevelDescription& level,
                                                                   GameProgress& progress,
                                                                   const WinStreakRewards& starSkins,
                                                                   const LevelPackRegistry& registry, DateTime now) {
    const LevelRecord& record = progress.GetLevelProgress(level.levelDate());

    auto state = std::make_shared<OriginalSaveState>();
    // The progress of any day is kept, not just the daily one, so a level passed late counts as
    // passed.
    state->levelProgress = record.any;
    state->crownCollected = record.any.crownCollected();
    // Running counts for the level: 4 bonus stars here and 10 afterwards mean 6 received.
    state->levelBonusStars = record.bonusStars;
    state->levelHintsAcquired = record.hintsAcquired;
    state->levelShieldsAcquired = record.shieldsAcquired;
    state->winStreakMedal = GetWinStreakCurrentMedals(progress, registry, now).days;
    state->winStreakDaily = GetWinStreakCurrentDaily(progress, registry, now).days;
    state->shieldsTotal = progress.GetShieldsCurrent();
    state->hintsTotal = progress.GetHintsCurrent();
    state->totalStarSkinsUnlocked = GetUnlockedStarSkinsCount(progress, starSkins, registry, now);
    state->freeHintsMode = progress.IsInfiniteHintsModeActive();
    // Without a valid month, the bookmarks and the collection status keep their defaults.
    if (const LevelPackDescription month = level.levelPack(); month.isValid()) {
        state->bookmarkState = CalendarBookmarkHelpers::GetBookmarksState(progress, month);
        state->collectionUnlockStatus = CollectionUnlockStatus::Create(month, progress, registry, now);
    }
    return state;
}

}  // namespace Tandwick
