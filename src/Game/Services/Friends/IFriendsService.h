#pragma once

#include "Game/Services/Friends/FriendsScores.h"

namespace Tandwick {

/// The player's friends, with their raw scores on today's level. Callers sync it only while it is not Synced.
class IFriendsService {
public:
    virtual ~IFriendsService() = default;

    virtual ServiceStatus status() const = 0;
    virtual const std::vector<FriendLeaderboardModel>& list() const = 0;
    /// Fetches, or joins the fetch that is running. It never fails: see the status.
    virtual Task<> Sync() = 0;
    virtual void InvalidateCache() = 0;
};

}  // namespace Tandwick
