/*
 * Answers leaderboard requests by passing them to the platform and converting the reply. Each call
 * goes through CallPlatform, directly or by way of GetPlayerEntry, so a standard exception from
 * the platform arrives as an error result and not as a throw. ToApiResult then picks the error or
 * runs a converter on the data.
 */
#include "Game/Orvane/Api/OrvaneLeaderboardsApi.h"

#include <algorithm>

#include "Game/Orvane/Api/OrvaneApiExtensions.h"

namespace Tandwick {
namespace {

using namespace OrvaneApiExtensions;
using Orvane::IPlatform;

// Keeps the page's order, and gives an empty list for an empty page.
std::vector<LeaderboardEntry> ToEntries(const std::vector<Orvane::BoardEntry>& page) {
    std::vector<LeaderboardEntry> entries;
    std::ranges::transform(page, std::back_inserter(entries), ToEntry);
    return entries;
}

}  // namespace

Task<ApiResult<std::vector<LeaderboardEntry>>> OrvaneLeaderboardsApi::GetTopLeaderboardEntries(
    std::string leaderboardName, int maxEntries, bool previous) {
    const auto reply =
        co_await CallPlatform(&IPlatform::GetTopLeaderboardEntries, leaderboardName, maxEntries, ToPeriod(previous));
    co_return ToApiResult(reply, ToEntries);
}

Task<ApiResult<LeaderboardEntry>> OrvaneLeaderboardsApi::GetPlayerLeaderboardEntry(std::string leaderboardName,
                                                                                   bool previous) {
    // Hands on the shared helper's task without being a coroutine itself; the name moves into that
    // task's own parameter.
    return GetPlayerEntry(std::move(leaderboardName), previous);
}

Task<ApiResult<LeaderboardInfo>> OrvaneLeaderboardsApi::GetLeaderboardInfo(std::string leaderboardName, bool previous) {
    const auto reply = co_await CallPlatform(&IPlatform::GetLeaderboardInfo, leaderboardName, ToPeriod(previous));
    // The platform answers with a bare number, which becomes the info's payload.
    co_return ToApiResult(reply, [](int players) { return LeaderboardInfo{players}; });
}

Task<ApiResult<>> OrvaneLeaderboardsApi::Submit(std::string statName, int value) {
    const Orvane::StatRecord record{.name = std::move(statName), .value = value};
    // The reply carries no data, so success here means just that there was no error.
    co_return ToApiResult(co_await CallPlatform(&IPlatform::SubmitStatRecordNow, record));
}

}  // namespace Tandwick
