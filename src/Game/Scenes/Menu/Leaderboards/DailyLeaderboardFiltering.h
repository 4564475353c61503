#pragma once

#include <optional>

#include "Game/Orvane/Leaderboards/LeaderboardStanding.h"

namespace Tandwick {

/// The settings of the filter that drops implausibly fast times from today's board. The debug pages switch it.
struct DailyLeaderboardFiltering {
    static inline bool mediaFilteringEnabled = true;
    /// The filter needs at least this many players on the board.
    static inline int totalPlayersCountThresholdForMedianFiltering = 100;
    /// Times below this fraction of the median are dropped.
    static inline float maxRatioForMedianFiltering = 0.5f;

    /// The median completion time of the listed rows, in seconds, when the filter applies to the board.
    static std::optional<float> TryGetMedianCompletionTime(const LeaderboardStanding& info);
};

}  // namespace Tandwick
