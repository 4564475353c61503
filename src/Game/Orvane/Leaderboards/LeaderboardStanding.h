#pragma once

#include <limits>
#include <vector>

#include "Game/API/LeaderboardEntry.h"

namespace Tandwick {

/// One period of a board as it was loaded. The default is a board that never was.
struct LeaderboardStanding {
    /// When the load began, in real seconds since start-up.
    double timestamp = std::numeric_limits<double>::lowest();
    /// Not valid when the player is not on the board.
    LeaderboardEntry self;
    /// The top rows, best first.
    std::vector<LeaderboardEntry> entries;
    int totalPlayersCount = 0;
    bool error = false;

    static LeaderboardStanding Errored(double timestamp) { return {.timestamp = timestamp, .error = true}; }

    /// The player's rank as a share of the board, from 1 to 99; 100 on a board of fewer than two.
    int progressPercentage() const;

    bool operator==(const LeaderboardStanding&) const = default;
};

/// Sets each row's rank and position to its place in the list, counted from 1.
void Renumber(std::vector<LeaderboardEntry>& entries);

}  // namespace Tandwick
