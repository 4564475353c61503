#pragma once

#include "Game/Services/Friends/IFriendsService.h"

namespace Tandwick {

/// Reads the friends from the platform, with their scores on today's board, and tells analytics how many there are.
class FriendsService final : public IFriendsService {
public:
    explicit FriendsService(ILeaderboard& todayBoard);

    ServiceStatus status() const override { return m_scores.status(); }
    const std::vector<FriendLeaderboardModel>& list() const override { return m_scores.list(); }
    Task<> Sync() override { return m_scores.Sync(); }
    void InvalidateCache() override { m_scores.InvalidateCache(); }

private:
    void ReportCount() const;

    FriendsScores m_scores;
};

}  // namespace Tandwick
