#pragma once

#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/API/ApiResult.h"
#include "Game/API/LeaderboardEntry.h"

namespace Tandwick {

/// Reads boards, and submits the stats that they are built from. A failure is a status, never an exception.
/// `previous` asks for the period before the current one.
class ILeaderboardsApi {
public:
    virtual ~ILeaderboardsApi() = default;

    virtual Task<ApiResult<std::vector<LeaderboardEntry>>> GetTopLeaderboardEntries(std::string leaderboardName,
                                                                                    int maxEntries, bool previous) = 0;
    /// LeaderboardPlayerEntryNotFound when the player is not on the board.
    virtual Task<ApiResult<LeaderboardEntry>> GetPlayerLeaderboardEntry(std::string leaderboardName, bool previous) = 0;
    virtual Task<ApiResult<LeaderboardInfo>> GetLeaderboardInfo(std::string leaderboardName, bool previous) = 0;
    virtual Task<ApiResult<>> Submit(std::string statName, int value) = 0;
};

}  // namespace Tandwick
