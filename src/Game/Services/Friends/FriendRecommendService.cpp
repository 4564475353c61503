/*
 * Suggests players to befriend, taken from an event's leaderboard. Sync() loads the stored data,
 * fetches the top rows if the event's cache won't do, and sets m_status; GetRecommendations()
 * answers only when that is Synced, with a random pick from the cached rows. Rows, shown players
 * and sent requests all live in m_data, which is kept as JSON in the preferences. Each sync that
 * passes its argument checks reads it afresh, so a change that wasn't saved is lost there.
 */
#include "Game/Services/Friends/FriendRecommendService.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Game/API/ILeaderboardsApi.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {
namespace {

constexpr std::string_view kStorageKey = "FRIEND_RECOMMEND_CACHE";
/// As many are fetched; a cache of fewer is refreshed at every sync.
constexpr int kTargetCacheEntriesCount = 500;
constexpr TimeSpan kCacheLifetime = std::chrono::hours(6);

void LogInfo(std::string_view message) {
    Log::Info("[FriendRecommend] {}", message);
}

bool HasUsableCache(const FriendRecommendEventCache& cache, std::string_view leaderboardName) {
    return cache.leaderboardName == leaderboardName && !cache.entries.empty();
}

bool IsFull(const FriendRecommendEventCache& cache) {
    return std::ssize(cache.entries) >= kTargetCacheEntriesCount;
}

// Stricter than HasUsableCache(): 500 rows fetched five hours ago pass, but 499 rows, or 500
// fetched exactly six hours ago, call for a refresh.
bool CanUseCacheWithoutRefresh(const FriendRecommendEventCache& cache, std::string_view leaderboardName) {
    return HasUsableCache(cache, leaderboardName) && IsFull(cache) && cache.lastRefreshUtcTicks > 0 &&
           TimeSpan::FromTicks(DateTime::UtcNow().Ticks() - cache.lastRefreshUtcTicks) < kCacheLifetime;
}

std::vector<FriendRecommendEntry> DistinctPlayers(const std::vector<LeaderboardEntry>& rows) {
    std::vector<FriendRecommendEntry> entries;
    std::set<std::string_view> seen;
    for (const LeaderboardEntry& row : rows) {
        // The size check precedes the insert, and a repeated player fails the insert: rows for A,
        // B, A give A, B, in the order of the leaderboard.
        if (row.isValid() && std::ssize(entries) < kTargetCacheEntriesCount && seen.insert(row.playerId).second) {
            entries.push_back(row);
        }
    }
    return entries;
}

}  // namespace

FriendRecommendService::FriendRecommendService()
    : m_currentSync("[FriendRecommend]", kSyncLog, [this] { m_status = ServiceStatus::Error; }) {
    // Loaded at once, so that a request marked before the first sync is added to the stored ones
    // instead of overwriting them.
    Load();
}

Task<> FriendRecommendService::Sync(int eventId, std::string leaderboardName) {
    return m_currentSync.Join([=, this] { return InnerSync(eventId, leaderboardName); });
}

void FriendRecommendService::InvalidateCache() {
    // A running or failed sync keeps its status. The rows stay too, so the next sync may still use
    // them without a fetch.
    if (m_status == ServiceStatus::Synced) {
        m_status = ServiceStatus::None;
    }
}

std::vector<FriendRecommendEntry> FriendRecommendService::GetRecommendations(
    int eventId, std::span<const std::string> existingFriendIds, int count) {
    if (m_status != ServiceStatus::Synced) {
        LogInfo("Recommendations requested before service was synced");
        return {};
    }
    if (count <= 0 || !m_data.events.contains(eventId)) {
        return {};
    }
    // Players who have become friends are ruled out by the friends list anyway, so their request
    // marks can go.
    CleanupRequestedPlayers(existingFriendIds);

    FriendRecommendEventCache& cache = m_data.events[eventId];
    auto selected = SelectRecommendations(cache, existingFriendIds, count);
    // Once everyone suitable has been shown, the round starts over. With three candidates and a
    // count of 2, the calls return two, then one, then two again. If the second try is empty as
    // well, nobody is suitable.
    if (selected.empty()) {
        cache.shownPlayerIds.clear();
        selected = SelectRecommendations(cache, existingFriendIds, count);
    }
    for (const FriendRecommendEntry& entry : selected) {
        cache.shownPlayerIds.insert(entry.playerId);
    }
    Save();
    return selected;
}

void FriendRecommendService::MarkFriendRequestSent(const std::string& playerId) {
    if (!playerId.empty()) {
        m_data.requestedPlayerIds.insert(playerId);
        Save();
    }
}

void FriendRecommendService::CleanupRequestedPlayers(std::span<const std::string> existingFriendIds) {
    std::size_t removed = 0;
    for (const std::string& id : existingFriendIds) {
        removed += m_data.requestedPlayerIds.erase(id);
    }
    if (removed > 0) {
        Save();
    }
}

Task<> FriendRecommendService::InnerSync(int eventId, std::string leaderboardName) {
    if (eventId < 1 || leaderboardName.empty()) {
        LogInfo(eventId < 1 ? "Can't sync recommendations cache because event id is empty"
                            : "Can't sync recommendations cache because leaderboard name is empty");
        m_status = ServiceStatus::Error;
        co_return;
    }
    m_status = ServiceStatus::Syncing;
    Load();
    // Creates the event's cache if there is none yet; GetRecommendations() returns nothing for an
    // event without one.
    m_data.events[eventId].eventId = eventId;
    if (!CanUseCacheWithoutRefresh(m_data.events[eventId], leaderboardName)) {
        co_await Refresh(eventId, leaderboardName);
    }

    const FriendRecommendEventCache& cache = m_data.events[eventId];
    // A failed fetch leaves the old cache as it was, and that still serves if it has rows of this
    // leaderboard: 120 rows from ten hours ago give Synced, an empty cache gives Error.
    m_status = HasUsableCache(cache, leaderboardName) ? ServiceStatus::Synced : ServiceStatus::Error;
    if (m_status == ServiceStatus::Synced && !IsFull(cache)) {
        LogInfo(fmt::format("Recommendations cache contains only {}/{} entries. It will be refreshed on next sync.",
                            cache.entries.size(), kTargetCacheEntriesCount));
    }
}

Task<> FriendRecommendService::Refresh(int eventId, std::string leaderboardName) {
    auto& api = Services::Get<ILeaderboardsApi>();
    const auto top =
        co_await api.GetTopLeaderboardEntries(leaderboardName, kTargetCacheEntriesCount, /*previous=*/false);
    if (!top.success()) {
        LogInfo("Failed to fetch leaderboard entries: " + top.error);
        co_return;
    }
    // The shown players are kept, so fresh rows don't bring them back before the round is over.
    FriendRecommendEventCache& cache = m_data.events[eventId];
    cache.leaderboardName = leaderboardName;
    cache.lastRefreshUtcTicks = DateTime::UtcNow().Ticks();
    cache.entries = DistinctPlayers(top.payload);
    Save();
}

std::vector<FriendRecommendEntry> FriendRecommendService::SelectRecommendations(const FriendRecommendEventCache& cache,
                                                                                std::span<const std::string> friendIds,
                                                                                int count) const {
    const auto& controller = Services::Get<OrvaneController>();
    const std::string ownHandle = controller.GetPlayerProfile().handle;
    const auto isRecommendationCandidate = [&](const FriendRecommendEntry& entry) {
        const std::string& id = entry.playerId;
        // The player's own row is recognised by id or by handle; either match rules it out.
        return entry.isValid() && id != controller.PlayerId() && entry.playerHandle != ownHandle &&
               !Contains(friendIds, id) && !m_data.requestedPlayerIds.contains(id) &&
               !cache.shownPlayerIds.contains(id);
    };

    std::vector<FriendRecommendEntry> candidates;
    std::ranges::copy_if(cache.entries, std::back_inserter(candidates), isRecommendationCandidate);
    // Shuffled before the cut, or the same top rows would always win. The minimum keeps resize()
    // from padding with blank entries: three candidates for a count of 10 stay three. The count
    // must be positive, which GetRecommendations() has checked, as a negative one would turn into
    // a huge size.
    ShuffleInPlace(candidates, RandomStream::Cosmetic);
    candidates.resize(std::min<std::size_t>(candidates.size(), count));
    return candidates;
}

void FriendRecommendService::Load() {
    // Emptied first, so that missing text or a DataError from the parser leaves an empty cache and
    // not the previous data.
    m_data = {};
    const std::string text = Preferences::GetString(kStorageKey);
    if (text.empty()) {
        return;
    }
    try {
        m_data = FromJson<FriendRecommendStorageData>(text);
    } catch (const DataError& problem) {
        Log::Warning("[FriendRecommend] Failed to load cache. Creating empty cache.\n{}", problem.what());
    }
}

void FriendRecommendService::Save() const {
    Preferences::SetString(kStorageKey, ToJson(m_data));
    Preferences::Save();
}

}  // namespace Tandwick
