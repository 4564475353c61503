#include "Game/Debug/LocalApi/LocalApi.h"

#include "Engine/Net/Reachability.h"
#include "Game/API/ApiFactory.h"
#include "Game/Debug/LocalApi/LocalApiDataStorage.h"
#include "Game/Debug/LocalApi/LocalApiSettings.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

[[maybe_unused]] const bool kIsProvided = ApiFactory::ProvideLocalApi({
    []() -> std::shared_ptr<ILeaderboardsApi> { return std::make_shared<LocalLeaderboardsApi>(); },
    []() -> std::shared_ptr<ISocialApi> { return std::make_shared<LocalSocialApi>(); },
});

class LocalApiErrorException : public std::runtime_error {
public:
    explicit LocalApiErrorException(ApiStatus status) : runtime_error(ToString(status)), status(status) {}

    ApiStatus status;
};

enum class Resets { Apply, Skip };

Task<> WaitFakeDelay() {
    if (LocalApiSettings::simulateResponseDelay()) {
        const Vec2 range = LocalApiSettings::minMaxFakeDelaySec();
        co_await Seconds(Random::Range(range.x, range.y));
    }
}

void HandleResetsIfPossible(LocalApiData& data) {
    const DateTime now = Services::Get<ProtectedTime>().UtcNow();
    for (auto& [name, board] : data.GetAllLeaderboardData()) {
        if (board.resetTime && *board.resetTime < now) {
            Log::Info("[LocalLeaderboardsApi] Resetting leaderboard");
            board = {};
            LocalApiDataStorage::Save();
        }
    }
}

template <class Payload>
ApiResult<Payload> Answer(Resets resets, const std::function<Payload(LocalApiData&)>& work) {
    try {
        LocalApiData& data = LocalApiDataStorage::GetData();
        if (resets == Resets::Apply) {
            HandleResetsIfPossible(data);
        }
        if (!IsNetworkReachable()) {
            throw LocalApiErrorException(ApiStatus::Network);
        }
        if (LocalApiSettings::simulateUnavailable()) {
            throw LocalApiErrorException(ApiStatus::ServiceUnavailable);
        }
        return ApiResult<Payload>::Success(work(data));
    } catch (const LocalApiErrorException& error) {
        return ApiResult<Payload>::Error(error.status, error.what());
    } catch (const std::exception& error) {
        return ApiResult<Payload>::Error(ApiStatus::InternalError, error.what());
    }
}

/// Does the work between two delays, one for the way there and one for the way back.
template <class Payload>
Task<ApiResult<Payload>> WrapWithCommonLogics(Resets resets, std::function<Payload(LocalApiData&)> work) {
    co_await WaitFakeDelay();
    ApiResult<Payload> result = Answer(resets, work);
    co_await WaitFakeDelay();
    co_return result;
}

Task<ApiResult<LeaderboardEntry>> AskForOwnEntry(Resets resets, std::string name) {
    return WrapWithCommonLogics<LeaderboardEntry>(resets, [name](LocalApiData& data) {
        const LeaderboardEntry entry = data.GetLeaderboardData(name).GetLocalPlayerEntry();
        return entry.isValid() ? entry : throw LocalApiErrorException(ApiStatus::LeaderboardPlayerEntryNotFound);
    });
}

}  // namespace

Task<ApiResult<std::vector<LeaderboardEntry>>> LocalLeaderboardsApi::GetTopLeaderboardEntries(
    std::string leaderboardName, int maxEntries, bool) {
    return WrapWithCommonLogics<std::vector<LeaderboardEntry>>(Resets::Apply, [=](LocalApiData& data) {
        std::vector<LeaderboardEntry> entries = data.GetLeaderboardData(leaderboardName).AsSortedEntries();
        entries.resize(Clamp(maxEntries, 0, static_cast<int>(entries.size())));
        return entries;
    });
}

Task<ApiResult<LeaderboardEntry>> LocalLeaderboardsApi::GetPlayerLeaderboardEntry(std::string leaderboardName, bool) {
    return AskForOwnEntry(Resets::Apply, std::move(leaderboardName));
}

Task<ApiResult<LeaderboardInfo>> LocalLeaderboardsApi::GetLeaderboardInfo(std::string leaderboardName, bool) {
    return WrapWithCommonLogics<LeaderboardInfo>(Resets::Apply, [=](LocalApiData& data) {
        return LeaderboardInfo{static_cast<int>(data.GetLeaderboardData(leaderboardName).records.size())};
    });
}

Task<ApiResult<>> LocalLeaderboardsApi::Submit(std::string statName, int value) {
    return WrapWithCommonLogics<std::monostate>(Resets::Apply, [=](LocalApiData& data) {
        for (LocalApiLeaderboardData* board : data.GetLeaderboardsDataByStat(statName)) {
            board->RemoveLocalPlayer();
            board->records.push_back(LocalApiRecord::CreateSelf(value));
        }
        LocalApiDataStorage::Save();
        return std::monostate();
    });
}

Task<ApiResult<std::vector<ISocialApi::Friend>>> LocalSocialApi::GetFriends() {
    return WrapWithCommonLogics<std::vector<Friend>>(Resets::Skip, [](LocalApiData& data) {
        std::vector<Friend> friends;
        for (const std::string& id : data.GetFriends()) {
            friends.push_back({id, id});
        }
        return friends;
    });
}

Task<ApiResult<ISocialApi::Scores>> LocalSocialApi::GetFriendsLeaderboardResults(std::string leaderboardName, bool) {
    return WrapWithCommonLogics<Scores>(Resets::Skip, [=](LocalApiData& data) {
        Scores scores;
        for (const LocalApiRecord& record : data.GetLeaderboardData(leaderboardName).records) {
            if (record.isValid() && data.IsFriend(record.id)) {
                scores[record.id] = static_cast<int>(record.score);
            }
        }
        return scores;
    });
}

Task<ApiResult<LeaderboardEntry>> LocalSocialApi::GetPlayerLeaderboardEntry(std::string leaderboardName, bool) {
    return AskForOwnEntry(Resets::Skip, std::move(leaderboardName));
}

}  // namespace Tandwick
