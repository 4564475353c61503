/*
 * Turns the times packed in event scores into a cut-off: Median picks a typical time among the
 * rows, and MinTime takes a fixed share of it.
 */
#include "Game/Orvane/Leaderboards/EventLeaderboardFiltering.h"

#include <algorithm>
#include <functional>

#include "Game/Orvane/Leaderboards/Scores/LeaderboardEventScore.h"

namespace Tandwick {

std::optional<float> EventLeaderboardFiltering::TryGetMedianCompletionTime(const LeaderboardStanding& info) const {
    return Median(info.entries, info.totalPlayersCount);
}

std::optional<float> EventLeaderboardFiltering::TryGetMedianCompletionTime(
    std::span<const LeaderboardEntry> entries) const {
    return Median(entries, static_cast<int>(entries.size()));
}

float EventLeaderboardFiltering::MinTime(std::optional<float> medianTime) const {
    // The smallest positive float: callers drop what is strictly below it, so a time of 0 goes and
    // any longer one passes.
    return medianTime ? *medianTime * maxRatioForMedianFiltering : std::numeric_limits<float>::denorm_min();
}

std::optional<float> EventLeaderboardFiltering::Median(std::span<const LeaderboardEntry> entries,
                                                       int playersCount) const {
    if (!mediaFilteringEnabled || playersCount < totalPlayersCountThresholdForMedianFiltering) {
        return std::nullopt;
    }
    std::vector<float> times;
    for (const LeaderboardEntry& entry : entries) {
        if (const float time = LeaderboardEventScore::ExtractTime(entry.score); time > 0.0f) {
            times.push_back(time);
        }
    }
    std::ranges::sort(times, std::greater());
    // Half is counted over all rows, so those without a time rank as the fastest. Of 100 rows with
    // 90 times, the 50th slowest is taken; if that is 80 seconds, MinTime gives 80 * 0.25 = 20.
    const std::size_t slowerHalf = std::min(entries.size() / 2, times.size());
    return slowerHalf > 0 ? times[slowerHalf - 1] : 0.0f;
}

}  // namespace Tandwick
