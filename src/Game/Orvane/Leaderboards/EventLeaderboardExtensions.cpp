/*
 * Drops each other player's row that scores above the event limit or ran faster than
 * EventLeaderboardFiltering allows, and renumbers the rest. The player's own rank is then taken
 * from the shortened list, so that the two agree.
 */
#include "Game/Orvane/Leaderboards/EventLeaderboardExtensions.h"

#include <algorithm>

#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/Leaderboards/EventLeaderboardFiltering.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardEventScore.h"

namespace Tandwick {

namespace EventLeaderboardExtensions {

LeaderboardStanding FilterCheatersAway(LeaderboardStanding info, PlayerProgress& player) {
    const auto& filtering = EventLeaderboardFiltering::Get();
    // Measured on the full list, because erasing rows first would shift the median.
    const float minTime = filtering.MinTime(filtering.TryGetMedianCompletionTime(info));
    const int maxScore = LeaderboardEventScore::GetScoreLimit().leaderboardRawScore();
    std::erase_if(info.entries, [&](const LeaderboardEntry& entry) {
        return entry.playerId != info.self.playerId &&
               (entry.score > maxScore || LeaderboardEventScore::ExtractTime(entry.score) < minTime);
    });
    Renumber(info.entries);

    const auto own = std::ranges::find(info.entries, info.self.playerId, &LeaderboardEntry::playerId);
    // A player below the loaded rows keeps the rank that the platform gave.
    if (own == info.entries.end() || !info.self.isValid()) {
        return info;
    }
    info.self = info.self.WithNewScore(info.self.score, own->rank, own->position);
    // The exchange yields true only while the flag is still set, so repeated calls with the same
    // row commit once.
    if (own->score > maxScore && std::exchange(player.GetProgress().amIAwesome, false)) {
        player.CommitProgress();
    }
    return info;
}

}  // namespace EventLeaderboardExtensions

}  // namespace Tandwick
