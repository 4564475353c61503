/*
 * Works out the player's percentage within a board, and gives rows new places once some are gone.
 */
#include "Game/Orvane/Leaderboards/LeaderboardStanding.h"

#include <algorithm>

#include "Engine/Core/Math.h"

namespace Tandwick {

int LeaderboardStanding::progressPercentage() const {
    if (totalPlayersCount < 2) {
        return 100;
    }
    // Rank 1 of 1000 rounds to 0 and is raised to 1; rank 1000 gives 100 and is lowered to 99.
    return std::clamp(RoundToInt(static_cast<float>(self.rank) * 100.0f / static_cast<float>(totalPlayersCount)), 1,
                      99);
}

void Renumber(std::vector<LeaderboardEntry>& entries) {
    for (int place = 1; LeaderboardEntry & entry : entries) {
        entry = entry.WithNewScore(entry.score, place, place);
        ++place;
    }
}

}  // namespace Tandwick
