#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Orvane/Leaderboards/PeriodStamp.h"
#include "Game/Services/ServiceStatus.h"
#include "Game/Services/SharedSync.h"

namespace Tandwick {

class ILeaderboard;

/// A friend, or the player, with their score on one board.
struct FriendLeaderboardModel {
    std::string displayName;
    std::string id;
    /// None when they are not on the board.
    std::optional<int> rawScore;

    bool operator==(const FriendLeaderboardModel&) const = default;
};

/// The player's friends with their scores in one period of one board: the cache inside each friends service.
/// What was fetched in an earlier period counts as not fetched.
class FriendsScores {
public:
    /// What to fetch, and how to tell of it.
    struct Source {
        /// Begins each line in the log.
        std::string tag;
        /// A public board is read through its friends board.
        ILeaderboard& board;
        bool previous = false;
        bool withPlayer = false;
        LogLevel failureLevel = LogLevel::Info;
        /// Follows each fetch that succeeds.
        std::function<void()> onFetched;
    };

    explicit FriendsScores(Source source);

    ServiceStatus status() const;
    /// In the platform's order. It stays as it is during a fetch, and is empty after a failed one.
    const std::vector<FriendLeaderboardModel>& list() const { return Current().friends; }
    const FriendLeaderboardModel& player() const { return Current().player; }

    /// Fetches, or joins the fetch that is running. It never fails: see the status.
    Task<> Sync();
    /// Does nothing unless it is synced.
    void InvalidateCache();
    /// From now on, also when the player changes, or gains or loses a friend.
    void InvalidateOnSocialChanges();

private:
    struct Rows {
        std::vector<FriendLeaderboardModel> friends;
        FriendLeaderboardModel player;
    };

    const Rows& Current() const;
    Task<> InnerSync();
    Task<std::optional<Rows>> Fetch(std::string boardName);
    void Clear(ServiceStatus status);

    Source m_source;
    ServiceStatus m_status = ServiceStatus::None;
    Rows m_rows;
    PeriodStamp m_fetchedIn;
    SharedSync m_sync;
    Scope m_subscriptions;
};

}  // namespace Tandwick
