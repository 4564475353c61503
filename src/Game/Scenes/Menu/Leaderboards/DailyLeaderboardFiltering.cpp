/*
 * Derives a reference completion time from a board's rows, or gives none when the filter is off or
 * the board has too few players.
 */
#include "Game/Scenes/Menu/Leaderboards/DailyLeaderboardFiltering.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "Game/Orvane/Leaderboards/Scores/LeaderboardLevelScore.h"

namespace Tandwick {

std::optional<float> DailyLeaderboardFiltering::TryGetMedianCompletionTime(const LeaderboardStanding& info) {
    if (!mediaFilteringEnabled || info.totalPlayersCount < totalPlayersCountThresholdForMedianFiltering) {
        return std::nullopt;
    }
    std::vector<float> times;
    for (const LeaderboardEntry& entry : info.entries) {
        if (const float time = LeaderboardLevelScore::ExtractTime(entry.score); time > 0.0f) {
            times.push_back(time);
        }
    }
    std::ranges::sort(times, std::greater<>());
    // Half of all rows, those without a time too, counted from the longest time.
    const size_t taken = std::min(times.size(), info.entries.size() / 2);
    // With five rows and times of 90, 60, 50 and 40, two are taken and the result is 60. Zero
    // means that the filter applies but no time could be taken, unlike the empty result above.
    return taken == 0 ? 0.0f : times[taken - 1];
}

}  // namespace Tandwick
