#pragma once

#include "Engine/Calendar/DateTime.h"

namespace Tandwick {

class GameProgress;
class LevelPackDescription;

/// A flag for each of a month's three achievements.
struct CalendarBookmarkState {
    /// Every day was won on its own day.
    bool dailyPlayAcquired = false;
    /// Every day has all its stars, whenever they were collected.
    bool monthCompleteAcquired = false;
    /// Every day has its medal, and all its stars.
    bool perfectMonthAcquired = false;

    bool operator==(const CalendarBookmarkState&) const = default;
};

/// A player's achievements of a month.
namespace CalendarBookmarkHelpers {

CalendarBookmarkState GetBookmarksState(const GameProgress& progress, const LevelPackDescription& levelPack);
/// Those that no day which is over by `now` has spoiled.
CalendarBookmarkState GetBookmarksReachable(const GameProgress& progress, const LevelPackDescription& levelPack,
                                            DateTime now);

}  // namespace CalendarBookmarkHelpers

}  // namespace Tandwick
