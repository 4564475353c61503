/*
 * Talks to ILeaderboardsApi for one board. Submit and LoadLeaderboardInfo share a lock, which each
 * holds through all its attempts, so a load cannot overlap a submission made through the same
 * model. A load joins three requests into one standing, and repeats all three when one of them
 * fails.
 */
#include "Game/Orvane/Leaderboards/LeaderboardModel.h"

#include "Engine/Core/Log.h"
#include "Game/API/ILeaderboardsApi.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

constexpr int kMaxReconnectAttempts = 3;
// A player ranked lower has no row in this list, which is why the own entry is requested
// separately.
constexpr int kTopEntries = 100;

template <class T>
bool ReportFailure(std::string_view board, std::string_view request, const ApiResult<T>& result) {
    if (!result.success()) {
        Log::Info("[LBs] lb: ({}); {} error: {}", board, request, result.error);
    }
    return !result.success();
}

}  // namespace

Task<bool> LeaderboardModel::Submit(int score) {
    const auto turn = co_await m_lock.Acquire();
    for (int attempt = 0; attempt < kMaxReconnectAttempts; ++attempt) {
        // Checked before each attempt, since the answer may change while a request is awaited. The
        // exception ends all attempts.
        Services::Get<ProtectedTime>().ThrowIfUnprotected();
        const auto result = co_await Services::Get<ILeaderboardsApi>().Submit(statName(), score);
        if (result.success()) {
            co_return true;
        }
        Log::Info("[LBs] stat: ({}) Submit error: {}", statName(), result.error);
    }
    co_return false;
}

Task<LeaderboardStanding> LeaderboardModel::LoadLeaderboardInfo(bool previous) {
    const auto turn = co_await m_lock.Acquire();
    LeaderboardStanding standing;
    // After the third failure the last errored standing is returned, with the timestamp of that
    // attempt.
    for (int attempt = 0; attempt < kMaxReconnectAttempts; ++attempt) {
        standing = co_await GetLeaderboardInfoAsync(previous);
        if (!standing.error) {
            break;
        }
    }
    co_return standing;
}

Task<LeaderboardStanding> LeaderboardModel::GetLeaderboardInfoAsync(bool previous) {
    // Taken before the requests, so the age of the standing includes the time they took.
    const double timestamp = Time::RealtimeSinceStartup();
    const std::string& name = leaderboardName();
    auto& api = Services::Get<ILeaderboardsApi>();
    auto infoRequest = api.GetLeaderboardInfo(name, previous);
    auto selfRequest = api.GetPlayerLeaderboardEntry(name, previous);
    auto topRequest = api.GetTopLeaderboardEntries(name, kTopEntries, previous);
    const auto info = co_await infoRequest;
    const auto self = co_await selfRequest;
    const auto top = co_await topRequest;

    bool failed = ReportFailure(name, "GetLeaderboardInfo", info);
    // No entry is the normal answer for a player without a score, so it is neither logged nor
    // retried.
    if (self.status != ApiStatus::LeaderboardPlayerEntryNotFound) {
        failed |= ReportFailure(name, "GetCurrentPlayerEntry", self);
    }
    // `|=` calls ReportFailure even when an earlier request has failed, so each failure gets its
    // own log line.
    failed |= ReportFailure(name, "GetAllEntries", top);
    // A standing without its rows would read as a board nobody is on, and one without the own row would send the
    // progress score again: either is an error to retry, not a standing. A player who is not on the board is.
    if (failed) {
        co_return LeaderboardStanding::Errored(timestamp);
    }
    const LeaderboardStanding standing{timestamp, self.payload, top.payload, info.payload.totalPlayersCount};
    co_return standing;
}

}  // namespace Tandwick
