/*
 * Fetches friends, their scores and a player's entry from the platform, and reshapes them for the
 * social interface. Board requests go through CallPlatform, which turns standard exceptions into
 * error replies, while the friend list asks the service directly. ToApiResult runs the converters,
 * and its catch is what lets ToScores reject a page by throwing.
 */
#include "Game/Orvane/Api/OrvaneSocialApi.h"

#include "Game/Orvane/Api/OrvaneApiExtensions.h"

namespace Tandwick {
namespace {

using namespace OrvaneApiExtensions;
using Orvane::IPlatform;

constexpr int kMostFriendResults = 100;

std::vector<ISocialApi::Friend> ToFriends(const std::vector<Orvane::Profile>& profiles) {
    std::vector<ISocialApi::Friend> friends;
    for (const Orvane::Profile& profile : profiles) {
        friends.push_back({profile.playerId, profile.handle});
    }
    return friends;
}

ISocialApi::Scores ToScores(const std::vector<Orvane::BoardEntry>& page) {
    ISocialApi::Scores scores;
    for (const Orvane::BoardEntry& entry : page) {
        // An empty or repeated id would leave a score without a clear owner. The throw discards
        // the whole page, and the caller gets an InternalError with this message.
        const std::string& playerId = entry.profile.playerId;
        // Stats are 32 bits wide, whatever the board keeps them in.
        if (playerId.empty() || !scores.emplace(playerId, static_cast<std::int32_t>(entry.score)).second) {
            throw std::runtime_error(fmt::format("The board has a missing or repeated player id: '{}'", playerId));
        }
    }
    return scores;
}

}  // namespace

Task<ApiResult<std::vector<ISocialApi::Friend>>> OrvaneSocialApi::GetFriends() {
    // An error in the reply still becomes an error result, and so does an exception from
    // ToFriends; only the call itself is uncovered.
    co_return ToApiResult(co_await Services::Get<IPlatform>().GetFriends(), ToFriends);
}

Task<ApiResult<ISocialApi::Scores>> OrvaneSocialApi::GetFriendsLeaderboardResults(std::string leaderboardName,
                                                                                  bool previous) {
    // Asks for 100 entries at most. The result keeps scores by player id, without ranks or
    // positions.
    const auto reply = co_await CallPlatform(&IPlatform::GetTopLeaderboardEntries, leaderboardName, kMostFriendResults,
                                             ToPeriod(previous));
    co_return ToApiResult(reply, ToScores);
}

Task<ApiResult<LeaderboardEntry>> OrvaneSocialApi::GetPlayerLeaderboardEntry(std::string leaderboardName,
                                                                             bool previous) {
    return GetPlayerEntry(std::move(leaderboardName), previous);
}

}  // namespace Tandwick
