#pragma once

#include "Game/API/ISocialApi.h"

namespace Tandwick {

/// The player's friends on the platform.
class OrvaneSocialApi final : public ISocialApi {
public:
    /// Unlike the others, this lets an exception of the platform's through.
    Task<ApiResult<std::vector<Friend>>> GetFriends() override;
    Task<ApiResult<Scores>> GetFriendsLeaderboardResults(std::string leaderboardName, bool previous) override;
    Task<ApiResult<LeaderboardEntry>> GetPlayerLeaderboardEntry(std::string leaderboardName, bool previous) override;
};

}  // namespace Tandwick
