/*
 * Works out the three flags that decide how a month's ribbons look. The same struct carries two
 * different answers: what has been earned, and what has not yet been ruled out. Both are derived
 * from the player's progress and one level pack, and the overloads without progress take it from
 * OrvaneController and pass it on.
 */
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmarkState.h"

#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

CalendarBookmarkState CalendarBookmarkHelpers::GetBookmarksState(const GameProgress& progress,
                                                                 const LevelPackDescription& levelPack) {
    const MonthCompletion month = IsMonthCompleted(progress, levelPack);
    return {.dailyPlayAcquired = month.isDailyPlay,
            .monthCompleteAcquired = month.allStarsCollected,
            .perfectMonthAcquired = month.isMedalPerfect};
}

// In this result the fields mean "not missed" rather than earned. Month complete is true whatever
// the progress, as nothing here rules it out. With a daily play missed but no medal missed, the
// flags are false, true and true in the order written below.
CalendarBookmarkState CalendarBookmarkHelpers::GetBookmarksReachable(const GameProgress& progress,
                                                                     const LevelPackDescription& levelPack) {
    const MonthMisses misses = IsDailyStatusMissed(progress, levelPack);
    return {.dailyPlayAcquired = !misses.isDailyStatusMissed,
            .monthCompleteAcquired = true,
            .perfectMonthAcquired = !misses.isMedalStatusMissed};
}

CalendarBookmarkState CalendarBookmarkHelpers::GetBookmarksState(const LevelPackDescription& levelPack) {
    return GetBookmarksState(Services::Get<OrvaneController>().GetProgress(), levelPack);
}

CalendarBookmarkState CalendarBookmarkHelpers::GetBookmarksReachable(const LevelPackDescription& levelPack) {
    return GetBookmarksReachable(Services::Get<OrvaneController>().GetProgress(), levelPack);
}

}  // namespace Tandwick
