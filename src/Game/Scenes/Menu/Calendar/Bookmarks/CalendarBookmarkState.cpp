#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmarkState.h"

#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

CalendarBookmarkState CalendarBookmarkHelpers::GetBookmarksState(const LevelPackDescription& levelPack) {
    const MonthCompletion month = IsMonthCompleted(Services::Get<OrvaneController>().GetProgress(), levelPack);
    return {.dailyPlayAcquired = month.isDailyPlay,
            .monthCompleteAcquired = month.allStarsCollected,
            .perfectMonthAcquired = month.isMedalPerfect};
}

CalendarBookmarkState CalendarBookmarkHelpers::GetBookmarksReachable(const LevelPackDescription& levelPack) {
    const MonthMisses misses = IsDailyStatusMissed(Services::Get<OrvaneController>().GetProgress(), levelPack);
    return {.dailyPlayAcquired = !misses.isDailyStatusMissed,
            .monthCompleteAcquired = true,
            .perfectMonthAcquired = !misses.isMedalStatusMissed};
}

}  // namespace Tandwick
