#pragma once

#include "Game/API/ILeaderboardsApi.h"
#include "Game/API/ISocialApi.h"

namespace Tandwick {

/// The boards, answered from the mock's data after a pretended delay. It keeps no earlier period, and a new score
/// replaces the player's old one even when it is lower.
class LocalLeaderboardsApi final : public ILeaderboardsApi {
public:
    Task<ApiResult<std::vector<LeaderboardEntry>>> GetTopLeaderboardEntries(std::string leaderboardName, int maxEntries,
                                                                            bool previous) override;
    Task<ApiResult<LeaderboardEntry>> GetPlayerLeaderboardEntry(std::string leaderboardName, bool previous) override;
    Task<ApiResult<LeaderboardInfo>> GetLeaderboardInfo(std::string leaderboardName, bool previous) override;
    Task<ApiResult<>> Submit(std::string statName, int value) override;
};

/// The friends, answered in the same way.
class LocalSocialApi final : public ISocialApi {
public:
    Task<ApiResult<std::vector<Friend>>> GetFriends() override;
    Task<ApiResult<Scores>> GetFriendsLeaderboardResults(std::string leaderboardName, bool previous) override;
    Task<ApiResult<LeaderboardEntry>> GetPlayerLeaderboardEntry(std::string leaderboardName, bool previous) override;
};

}  // namespace Tandwick
