#pragma once

#include <cstdint>
#include <string>

#include "Engine/Data/Fields.h"

namespace Tandwick {

/// One row of a board.
struct LeaderboardEntry {
    std::string playerId;
    std::string playerHandle;
    /// As the board stores it.
    std::int64_t score = 0;
    int rank = 0;
    /// Counted from 1.
    int position = 0;

    bool isValid() const { return !playerId.empty() && !playerHandle.empty(); }
    LeaderboardEntry WithNewScore(std::int64_t newScore, int newRank, int newPosition) const {
        return {playerId, playerHandle, newScore, newRank, newPosition};
    }

    bool operator==(const LeaderboardEntry&) const = default;

    RECORD(LeaderboardEntry, (playerId, playerHandle, score, rank, position))
};

/// What is known of a board as a whole.
struct LeaderboardInfo {
    int totalPlayersCount = 0;

    RECORD(LeaderboardInfo, (totalPlayersCount))
};

}  // namespace Tandwick
