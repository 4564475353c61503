/*
 * Decides on each produce call whether the platform's or the local implementation is made, from
 * the runtime settings, the stored choice and the registered producers. Objects handed out earlier
 * keep their type when the choice changes.
 */
#include "Game/API/ApiFactory.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Orvane/Api/OrvaneLeaderboardsApi.h"
#include "Game/Orvane/Api/OrvaneSocialApi.h"

namespace Tandwick::ApiFactory {
namespace {

constexpr std::string_view kSelectedTypeKey = "SELECTED_API_TYPE";

// Null pointers need no code to initialize, so this is ready when an initializer elsewhere calls
// ProvideLocalApi before main.
LocalApi g_localApi;

template <class Platform, class Api>
std::shared_ptr<Api> Produce(std::shared_ptr<Api> (*produceLocal)()) {
    std::shared_ptr<Api> api = GetSelectedApiType() == ApiType::Local ? produceLocal() : std::make_shared<Platform>();
    Log::Info("Produced '{}' as current API", TypeName(typeid(*api)));
    return api;
}

}  // namespace

ApiType GetSelectedApiType() {
    const RuntimeSettings& settings = Runtime::Settings();
    // The leaderboards producer stands for both, so a LocalApi has to bring the social one too.
    const bool mayBeLocal = settings.isDebugBuild && settings.allowsLocalApi && g_localApi.produceLeaderboards;
    const bool isLocalStored = Preferences::GetInt(kSelectedTypeKey) == static_cast<int>(ApiType::Local);
    // Any stored value but Local, Undefined included, comes out as Orvane.
    return mayBeLocal && isLocalStored ? ApiType::Local : ApiType::Orvane;
}

void SetSelectedApiType(ApiType type) {
    Preferences::SetInt(kSelectedTypeKey, static_cast<int>(type));
}

std::shared_ptr<ILeaderboardsApi> ProduceLeaderboardsApi() {
    return Produce<OrvaneLeaderboardsApi>(g_localApi.produceLeaderboards);
}

std::shared_ptr<ISocialApi> ProduceSocialApi() {
    return Produce<OrvaneSocialApi>(g_localApi.produceSocial);
}

bool ProvideLocalApi(LocalApi api) {
    g_localApi = api;
    return true;
}

}  // namespace Tandwick::ApiFactory
