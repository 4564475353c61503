#pragma once

#include "Game/Services/Friends/FriendsScores.h"

namespace Tandwick {

/// How many of the quest's items the player and each friend have collected, in this event and in the one before.
/// The two periods are fetched and dropped apart.
class FriendsQuestService {
public:
    explicit FriendsQuestService(ILeaderboard& questBoard);

    ServiceStatus status() const { return m_current.status(); }
    const std::vector<FriendLeaderboardModel>& list() const { return m_current.list(); }
    /// Empty when the player is not on the board.
    const FriendLeaderboardModel& player() const { return m_current.player(); }
    Task<> Sync() { return m_current.Sync(); }
    void InvalidateCache() { m_current.InvalidateCache(); }

    ServiceStatus previousStatus() const { return m_previous.status(); }
    const std::vector<FriendLeaderboardModel>& previous() const { return m_previous.list(); }
    const FriendLeaderboardModel& previousPlayer() const { return m_previous.player(); }
    Task<> SyncPrevious() { return m_previous.Sync(); }
    void InvalidatePreviousCache() { m_previous.InvalidateCache(); }

private:
    FriendsScores m_current;
    FriendsScores m_previous;
};

}  // namespace Tandwick
