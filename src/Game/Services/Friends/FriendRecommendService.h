#pragma once

#include <span>
#include <string>
#include <vector>

#include "Game/Services/Friends/FriendRecommendStorageData.h"
#include "Game/Services/ServiceStatus.h"
#include "Game/Services/SharedSync.h"

namespace Tandwick {

/// Proposes other players of the live event as friends, from a stored copy of the top of its board.
class FriendRecommendService {
public:
    FriendRecommendService();

    ServiceStatus status() const { return m_status; }
    /// Refreshes the event's candidates unless they are fresh and many, or joins the sync that is running.
    Task<> Sync(int eventId, std::string leaderboardName);
    /// Keeps what is stored.
    void InvalidateCache();

    /// Up to `count` strangers at random. Nobody comes up again until all have been shown.
    std::vector<FriendRecommendEntry> GetRecommendations(int eventId, std::span<const std::string> existingFriendIds,
                                                         int count);
    /// That player is not proposed any more.
    void MarkFriendRequestSent(const std::string& playerId);
    /// Forgets the requests that have become friendships.
    void CleanupRequestedPlayers(std::span<const std::string> existingFriendIds);

private:
    Task<> InnerSync(int eventId, std::string leaderboardName);
    Task<> Refresh(int eventId, std::string leaderboardName);
    std::vector<FriendRecommendEntry> SelectRecommendations(const FriendRecommendEventCache& cache,
                                                            std::span<const std::string> friendIds, int count) const;
    void Load();
    void Save() const;

    FriendRecommendStorageData m_data;
    ServiceStatus m_status = ServiceStatus::None;
    SharedSync m_currentSync;
};

}  // namespace Tandwick
