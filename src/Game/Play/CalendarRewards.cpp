/*
 * Compares the snapshot taken before a level with the progress after it, and works out what the
 * calendar has to animate. Of() first decides whether there is anything to show, then fills one
 * result in stages: shields and hints, the streak, the star skin and the month. The order counts:
 * AddShieldsAndHints reads the record, freeHintsEnded and bonusStarsReceived, and AddMonth reads
 * levelPack, so these are set before the calls. The progress itself is only read.
 */
#include "Game/Play/CalendarRewards.h"

#include <algorithm>

#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/LevelDescription.h"
#include "Game/Play/OriginalSaveState.h"

namespace Tandwick {

namespace {

// The first streak that is safe and has grown is returned. If the medal streak goes from 3 to 4
// and the daily one from 6 to 7, the result is 3 to 4 with isMedal set, and the daily step is not
// shown.
std::optional<CalendarRewards::Streak> StreakGained(const OriginalSaveState& before, const GameProgress& progress,
                                                    const LevelPackRegistry& registry, DateTime now) {
    const CurrentStreak medal = GetWinStreakCurrentMedals(progress, registry, now);
    if (medal.days > 0 && medal.streakIsSafe && before.winStreakMedal < medal.days) {
        return CalendarRewards::Streak{before.winStreakMedal, medal.days, true};
    }
    const CurrentStreak daily = GetWinStreakCurrentDaily(progress, registry, now);
    if (daily.days > 0 && daily.streakIsSafe && before.winStreakDaily < daily.days) {
        return CalendarRewards::Streak{before.winStreakDaily, daily.days, false};
    }
    return std::nullopt;
}

void AddShieldsAndHints(CalendarRewards& rewards, const OriginalSaveState& before, const GameProgress& progress,
                        DailyBonuses& bonuses, DateTime levelDate) {
    rewards.shieldsBefore = before.shieldsTotal;
    // In free-hints mode the counter starts without the starting hints, because newHints adds them
    // when the mode ends. Otherwise it starts no higher than it ends: 5 hints before and 3 now
    // start at 3.
    rewards.hintsBefore = before.freeHintsMode ? before.hintsTotal - GameProgress::kHintsInitial
                                               : std::min(before.hintsTotal, progress.PeekHintsCurrent());
    rewards.shieldsNow = progress.PeekShieldsCurrent();
    rewards.hintsNow = progress.PeekHintsCurrent();
    rewards.newShields = rewards.record.shieldsAcquired - before.levelShieldsAcquired;
    const DailyBonusValue* bonus = bonuses.GetBonusInfo(levelDate);
    // A day worth a shield that brought bonus stars but no new shield still shows the shields,
    // with newShields at 0.
    const bool shieldWasDue =
        rewards.newShields == 0 && bonus && bonus->shieldsValue >= 1 && rewards.bonusStarsReceived > 0;
    rewards.showShields = rewards.newShields > 0 || shieldWasDue;
    // The record's counts add up over the level's tries, so the snapshot's are subtracted to leave
    // this try's share.
    rewards.newHints = rewards.record.hintsAcquired - before.levelHintsAcquired +
                       (rewards.freeHintsEnded ? GameProgress::kHintsInitial : 0);
}

void AddMonth(CalendarRewards& rewards, const OriginalSaveState& before, const GameProgress& progress,
              const LevelPackRegistry& registry, DateTime now) {
    rewards.reachable = CalendarBookmarkHelpers::GetBookmarksReachable(progress, rewards.levelPack, now);
    rewards.earned = CalendarBookmarkHelpers::GetBookmarksState(progress, rewards.levelPack);
    rewards.before = before.bookmarkState;

    // Both names refer to the copies kept in the result, which are filled here and then compared
    // below.
    const CollectionUnlockStatus& had = rewards.statusBefore = before.collectionUnlockStatus;
    const CollectionUnlockStatus& status = rewards.status =
        CollectionUnlockStatus::Create(rewards.levelPack, progress, registry, now);
    // A grown slot count is an unlock only if something was still locked before.
    rewards.unlockedNow = !had.slotsYetToUnlockSorted.empty() && had.slotsUnlocked.size() < status.slotsUnlocked.size();
    // anyBookmarkGained() reads before and earned, so both must be filled by now.
    rewards.delayedButtons = rewards.unlockedNow || rewards.anyBookmarkGained();
    rewards.indicatorBar = !status.slotsYetToUnlockSorted.empty() || rewards.unlockedNow;
    rewards.monthStarsGained = had.starsInMonthCollectedTotal < status.starsInMonthCollectedTotal;

    const int from = had.starProgressBarCurrent;
    const int max = had.starProgressBarRequired;
    // Without an unlock, 8 of 10 stars growing to 9 flies from 8 to 9. With one, the old bar is
    // filled to its end, from 8 to 10, since the new status already counts toward the next item.
    rewards.flight = {from, rewards.unlockedNow ? max : status.starProgressBarCurrent, max,
                      had.shouldShowProgressBar()};
    const int next = status.starProgressBarCurrent;
    // The second flight starts the new bar from empty: after 8 of 10, a new status of 3 of 15
    // gives 0 to 3 of 15. Had the old bar begun at 2, there would be no second flight, as 2 is not
    // above 3.
    if (rewards.unlockedNow && next != 0 && from > next) {
        rewards.nextFlight = {0, next, status.starProgressBarRequired, status.shouldShowProgressBar()};
    }
}

}  // namespace

std::optional<CalendarRewards> CalendarRewards::Of(const OriginalSaveState& before, const GameProgress& progress,
                                                   DateTime now, const LevelPackRegistry& registry,
                                                   DailyBonuses& bonuses, const WinStreakRewards& starSkins,
                                                   const LevelDescription& level) {
    const LevelRecord* record = progress.TryGetLevelProgress(level.levelDate());
    if (!record) {
        return std::nullopt;
    }
    CalendarRewards rewards;
    rewards.record = *record;
    rewards.previous = before.levelProgress;
    rewards.now = record->dailyIsBest() ? record->daily : record->any;
    // A first completion shows the stars even if none were collected; a replay needs more than the
    // earlier best.
    rewards.showStars = !rewards.previous.completed || rewards.previous.starsCollected < rewards.now.starsCollected;
    rewards.showCrown = !before.crownCollected && rewards.now.crownCollected();
    rewards.freeHintsEnded = before.freeHintsMode && !progress.IsInfiniteHintsModeActive();
    // Other gains do not keep the sequence alive: a replay with equal stars and no crown ends here
    // even if a streak grew.
    if (!rewards.showStars && !rewards.showCrown && !rewards.freeHintsEnded) {
        return std::nullopt;
    }
    rewards.bonusStarsReceived = record->bonusStars - before.levelBonusStars;
    AddShieldsAndHints(rewards, before, progress, bonuses, level.levelDate());
    rewards.streak = StreakGained(before, progress, registry, now);
    rewards.starSkinUnlocked =
        before.totalStarSkinsUnlocked < GetUnlockedStarSkinsCount(progress, starSkins, registry, now);
    rewards.levelPack = level.levelPack();
    AddMonth(rewards, before, progress, registry, now);
    return rewards;
}

std::array<CalendarRewards::Bookmark, 3> CalendarRewards::bookmarks() const {
    return {{
        {before.dailyPlayAcquired, earned.dailyPlayAcquired, reachable.dailyPlayAcquired},
        {before.monthCompleteAcquired, earned.monthCompleteAcquired, reachable.monthCompleteAcquired},
        {before.perfectMonthAcquired, earned.perfectMonthAcquired, reachable.perfectMonthAcquired},
    }};
}

bool CalendarRewards::anyBookmarkGained() const {
    // The member function serves as the predicate and is called on each of the three bookmarks.
    return std::ranges::any_of(bookmarks(), &Bookmark::gained);
}

}  // namespace Tandwick
