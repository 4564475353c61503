#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Calendar/DateTime.h"

namespace Tandwick {

class GameProgress;
struct LevelPackRegistry;

/// What the player achieved in one year that the calendar no longer shows month by month.
struct OldYearInfo {
    std::int32_t year = 0;
    /// Of every day: the best stars of any day's play, and the bonus stars.
    std::int32_t starsCollected = 0;
    std::int32_t medalsEarned = 0;
    std::int32_t crownsEarned = 0;
    /// Months that earned each bookmark.
    std::int32_t dailyPlayBookmarksCount = 0;
    std::int32_t monthCompletedBookmarksCount = 0;
    std::int32_t monthPerfectBookmarksCount = 0;

    bool operator==(const OldYearInfo&) const = default;
};

/// One record for each year of the registry whose months all begin before `untilDate`, oldest first. The year in
/// which the registry ends counts with the months it has.
std::vector<OldYearInfo> FetchYearStats(const LevelPackRegistry& registry, const GameProgress& progress,
                                        DateTime untilDate);

}  // namespace Tandwick
