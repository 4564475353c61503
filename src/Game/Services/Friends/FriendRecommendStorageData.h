#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Game/API/LeaderboardEntry.h"

namespace Tandwick {

/// A player who could be proposed as a friend: their row of the event's board.
using FriendRecommendEntry = LeaderboardEntry;

/// The candidates of one event.
struct FriendRecommendEventCache {
    int eventId = 0;
    std::string leaderboardName;
    /// By the device's clock; 0 before the first fetch.
    std::int64_t lastRefreshUtcTicks = 0;
    std::vector<FriendRecommendEntry> entries;
    std::set<std::string> shownPlayerIds;

    RECORD(FriendRecommendEventCache, (eventId, leaderboardName, lastRefreshUtcTicks, entries, shownPlayerIds))
};

/// What the recommendations keep between runs, for all the players of the device.
struct FriendRecommendStorageData {
    /// By event id.
    std::map<int, FriendRecommendEventCache> events;
    /// Those who were sent a friend request from a recommendation.
    std::set<std::string> requestedPlayerIds;

    RECORD(FriendRecommendStorageData, (events, requestedPlayerIds))
};

}  // namespace Tandwick
