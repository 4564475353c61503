/*
 * Converts the platform's errors, periods and board entries into the game's own types, and fetches
 * one player's entry for the interfaces that offer it. The converters also serve as selectors for
 * the ToApiResult template, which runs them only on a reply that has data and no error.
 */
#include "Game/Orvane/Api/OrvaneApiExtensions.h"

namespace Tandwick::OrvaneApiExtensions {

ApiStatus ToStatus(const Orvane::Error& error) {
    // Negative codes are carried over by number, so ApiStatus has to number its values as the
    // platform does.
    return error.code < 0 ? static_cast<ApiStatus>(error.code) : ApiStatus::InternalError;
}

Orvane::Period ToPeriod(bool previous) {
    return previous ? Orvane::Period::Previous : Orvane::Period::Current;
}

LeaderboardEntry ToEntry(const Orvane::BoardEntry& entry) {
    return {.playerId = entry.profile.playerId,
            .playerHandle = entry.profile.handle,
            .score = entry.score,
            .rank = entry.rank,
            .position = entry.position};
}

ApiResult<> ToApiResult(const Orvane::Reply<>& reply) {
    return reply.error ? ApiResult<>::Error(ToStatus(*reply.error), reply.error->message) : ApiResult<>::Success();
}

// The name is taken by value because the coroutine may outlive the caller's string.
Task<ApiResult<LeaderboardEntry>> GetPlayerEntry(std::string leaderboardName, bool previous) {
    const auto reply =
        co_await CallPlatform(&Orvane::IPlatform::GetPlayerLeaderboardEntry, leaderboardName, ToPeriod(previous));
    co_return ToApiResult(reply, ToEntry);
}

}  // namespace Tandwick::OrvaneApiExtensions
