#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/API/ApiResult.h"
#include "Game/API/LeaderboardEntry.h"

namespace Tandwick {

/// Tells who the player's friends are and how they did. `previous` asks for the period before the current one.
class ISocialApi {
public:
    /// One of the player's friends.
    struct Friend {
        std::string playerId;
        std::string handle;

        RECORD(Friend, (playerId, handle))
    };

    /// By player id.
    using Scores = std::map<std::string, int>;

    virtual ~ISocialApi() = default;

    virtual Task<ApiResult<std::vector<Friend>>> GetFriends() = 0;
    virtual Task<ApiResult<Scores>> GetFriendsLeaderboardResults(std::string leaderboardName, bool previous) = 0;
    /// LeaderboardPlayerEntryNotFound when the player is not on the board.
    virtual Task<ApiResult<LeaderboardEntry>> GetPlayerLeaderboardEntry(std::string leaderboardName, bool previous) = 0;
};

}  // namespace Tandwick
