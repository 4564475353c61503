/*
 * Answers two questions about a player's month with the same three flags: what has been achieved,
 * and what can still be achieved at `now`. Neither function keeps state; the checks on the
 * progress supply the facts.
 */
#include "Game/GameProgress/CalendarBookmarkState.h"

#include "Game/GameProgress/GameProgressExtensions.h"

namespace Tandwick {

CalendarBookmarkState CalendarBookmarkHelpers::GetBookmarksState(const GameProgress& progress,
                                                                 const LevelPackDescription& levelPack) {
    const MonthCompletion month = IsMonthCompleted(progress, levelPack);
    return {.dailyPlayAcquired = month.isDailyPlay,
            .monthCompleteAcquired = month.allStarsCollected,
            .perfectMonthAcquired = month.isMedalPerfect};
}

CalendarBookmarkState CalendarBookmarkHelpers::GetBookmarksReachable(const GameProgress& progress,
                                                                     const LevelPackDescription& levelPack,
                                                                     DateTime now) {
    const MonthMisses misses = IsDailyStatusMissed(progress, levelPack, now);
    // Stars count whenever they are collected, so a finished month never goes out of reach, while
    // a missed day rules out its own flag.
    return {.dailyPlayAcquired = !misses.isDailyStatusMissed,
            .monthCompleteAcquired = true,
            .perfectMonthAcquired = !misses.isMedalStatusMissed};
}

}  // namespace Tandwick
