/*
 * Loads a board with retries, and filters a bare list of event rows by the same limits that
 * EventLeaderboardExtensions applies to a whole standing.
 */
#include "Game/Orvane/Leaderboards/LeaderboardsExtensions.h"

#include <algorithm>

#include "Game/API/RetryRunner.h"
#include "Game/Orvane/Leaderboards/EventLeaderboardFiltering.h"
#include "Game/Orvane/Leaderboards/Leaderboard.h"

namespace Tandwick::LeaderboardsExtensions {

Task<bool> SyncWithRetry(ILeaderboard& leaderboard, int maxRetries, float baseDelayMs) {
    const auto read = [&leaderboard] { return leaderboard.GetLeaderboardInfoTaskCached(); };
    const auto isLoaded = [](const ILeaderboard::Info& info) { return !info.error; };
    // The result of the last read is dropped, as the answer comes from the board's own state. Each
    // read may also submit the progress score.
    co_await RetryRunner::ExponentialBackoff(read, isLoaded, maxRetries, baseDelayMs);
    co_return leaderboard.synced();
}

std::vector<LeaderboardEntry> FilterCheatersAway(std::span<const LeaderboardEntry> entries, std::string_view playerId) {
    const auto& filtering = EventLeaderboardFiltering::Get();
    // The list's length stands for the number of players. At the default threshold of 100, a list
    // of 99 rows has no median, so the time test drops only rows without a positive time.
    const float minTime = filtering.MinTime(filtering.TryGetMedianCompletionTime(entries));
    const int limit = LeaderboardEventScore::GetScoreLimit().leaderboardRawScore();

    std::vector<LeaderboardEntry> kept;
    std::ranges::copy_if(entries, std::back_inserter(kept), [&](const LeaderboardEntry& entry) {
        return entry.playerId == playerId ||
               (entry.score <= limit && LeaderboardEventScore::ExtractTime(entry.score) >= minTime);
    });
    Renumber(kept);
    return kept;
}

}  // namespace Tandwick::LeaderboardsExtensions
