/*
 * Offers the platform's leaderboards through the game's common interface, as tasks whose outcome
 * is an ApiResult. It has no state of its own.
 */
#pragma once

#include "Game/API/ILeaderboardsApi.h"

namespace Tandwick {

/// The platform's boards and stats.
class OrvaneLeaderboardsApi final : public ILeaderboardsApi {
public:
    // `previous` chooses the period before the current one, here and in the two calls below.
    Task<ApiResult<std::vector<LeaderboardEntry>>> GetTopLeaderboardEntries(std::string leaderboardName, int maxEntries,
                                                                            bool previous) override;
    Task<ApiResult<LeaderboardEntry>> GetPlayerLeaderboardEntry(std::string leaderboardName, bool previous) override;
    Task<ApiResult<LeaderboardInfo>> GetLeaderboardInfo(std::string leaderboardName, bool previous) override;
    Task<ApiResult<>> Submit(std::string statName, int value) override;
};

}  // namespace Tandwick
