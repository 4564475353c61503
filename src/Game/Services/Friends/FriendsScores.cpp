/*
 * Fetches the friends and their scores, joins them by id and keeps the result stamped with its
 * period. Sync runs InnerSync through m_sync; InnerSync repeats Fetch until the period holds
 * still, then either stores rows, stamp and status together or clears to Error. Readers go through
 * status() and Current(), which check the stamp, so the rows lapse when their period ends without
 * anyone clearing them.
 */
#include "Game/Services/Friends/FriendsScores.h"

#include "Game/API/ISocialApi.h"
#include "Game/Orvane/Leaderboards/Leaderboard.h"
#include "Game/Orvane/PlayerEvents.h"
#include "Modules/EventBus/EventBus.h"
#include "Platform/Orvane/BoardPeriod.h"
#include "Platform/Orvane/IPlatform.h"

namespace Tandwick {
namespace {

template <class T>
bool ReportFailure(const FriendsScores::Source& source, std::string_view message, const ApiResult<T>& result) {
    if (!result.success()) {
        Log::Write(source.failureLevel, fmt::format("{} {}{}", source.tag, message, result.error));
    }
    return !result.success();
}

// Friends without a score keep their row: friends A and B with a score of 70 for A give A 70 and B
// none.
std::vector<FriendLeaderboardModel> WithScores(const std::vector<ISocialApi::Friend>& friends,
                                               const ISocialApi::Scores& scores) {
    std::vector<FriendLeaderboardModel> rows;
    for (const auto& [id, handle] : friends) {
        const auto score = scores.find(id);
        rows.push_back({handle, id, score == scores.end() ? std::nullopt : std::optional(score->second)});
    }
    return rows;
}

std::string FriendsBoardName(const Orvane::BoardDefinition& board) {
    return board.friendsOnly ? board.name : fmt::format("{}{}", board.name, Orvane::kFriendsSuffix);
}

}  // namespace

// m_sync reads m_source here, so m_source has to stay declared before it. The callback holds this,
// so the object must not move.
FriendsScores::FriendsScores(Source source)
    : m_source(std::move(source)),
      m_sync(m_source.tag, m_source.previous ? kPreviousFetchLog : kFetchLog, [this] { Clear(ServiceStatus::Error); }) {
}

ServiceStatus FriendsScores::status() const {
    // Only Synced lapses with the period; Syncing and Error are reported as they are.
    return m_status == ServiceStatus::Synced && m_fetchedIn.IsOutdated() ? ServiceStatus::None : m_status;
}

Task<> FriendsScores::Sync() {
    return m_sync.Join([this] { return InnerSync(); });
}

void FriendsScores::InvalidateCache() {
    if (m_status == ServiceStatus::Synced) {
        Clear(ServiceStatus::None);
    }
}

void FriendsScores::InvalidateOnSocialChanges() {
    const auto invalidate = [this] { InvalidateCache(); };
    m_subscriptions.Keep(EventBus::Subscribe<OnPlayerStateChanged>(invalidate));
    if (auto* platform = Services::TryGet<Orvane::IPlatform>()) {
        m_subscriptions.Keep(platform->OnFriendAdded.Connect(invalidate));
        m_subscriptions.Keep(platform->OnFriendRemoved.Connect(invalidate));
    }
}

const FriendsScores::Rows& FriendsScores::Current() const {
    static const Rows kNone;
    return m_fetchedIn.IsOutdated() ? kNone : m_rows;
}

Task<> FriendsScores::InnerSync() {
    m_status = ServiceStatus::Syncing;
    const Orvane::BoardDefinition board = m_source.board.service().model().definition();
    std::optional<Rows> rows;
    PeriodStamp fetchedIn;
    // The period may turn while the replies travel.
    do {
        // Stamped before the request: stamped after it, a reply from the old period could pass for
        // the new one.
        fetchedIn = PeriodStamp::Now(board.schedule);
        rows = co_await Fetch(FriendsBoardName(board));
    } while (fetchedIn.IsOutdated());

    if (!rows) {
        Clear(ServiceStatus::Error);
        co_return;
    }
    m_rows = std::move(*rows);
    m_fetchedIn = fetchedIn;
    m_status = ServiceStatus::Synced;
    // Called last, since the hook may read list(), which needs the new rows and stamp in place.
    if (m_source.onFetched) {
        m_source.onFetched();
    }
}

Task<std::optional<FriendsScores::Rows>> FriendsScores::Fetch(std::string boardName) {
    auto& api = Services::Get<ISocialApi>();
    auto friendsRequest = api.GetFriends();
    auto scoresRequest = api.GetFriendsLeaderboardResults(boardName, m_source.previous);
    Task<ApiResult<LeaderboardEntry>> playerRequest;
    if (m_source.withPlayer) {
        playerRequest = api.GetPlayerLeaderboardEntry(boardName, m_source.previous);
    }
    const auto friends = co_await friendsRequest;
    const auto scores = co_await scoresRequest;
    // Starts as not found, so a source without the player takes the off-the-board path below
    // instead of failing.
    auto player = ApiResult<LeaderboardEntry>::Error(ApiStatus::LeaderboardPlayerEntryNotFound);
    if (m_source.withPlayer) {
        player = co_await playerRequest;
    }

    bool failed = ReportFailure(m_source, "Failed to fetch friends: ", friends);
    // With |= both calls run and both failures are logged; || would skip the second.
    failed |= ReportFailure(m_source, "Failed to fetch friends results: ", scores);
    // Absence from the board isn't a failure: rows.player stays empty and the friends are still
    // returned.
    const bool isOffTheBoard = player.status == ApiStatus::LeaderboardPlayerEntryNotFound;
    if (failed || (!isOffTheBoard && ReportFailure(m_source, "Failed to fetch player entry: ", player))) {
        co_return std::nullopt;
    }
    Rows rows{.friends = WithScores(friends.payload, scores.payload)};
    if (player.success()) {
        rows.player = {player.payload.playerHandle, player.payload.playerId, static_cast<int>(player.payload.score)};
    }
    co_return rows;
}

void FriendsScores::Clear(ServiceStatus status) {
    m_rows = {};
    m_status = status;
}

}  // namespace Tandwick
