#include "Game/API/ApiFactory.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Orvane/Api/OrvaneLeaderboardsApi.h"
#include "Game/Orvane/Api/OrvaneSocialApi.h"

namespace Tandwick::ApiFactory {
namespace {

template <class Api>
std::shared_ptr<Api> Produce() {
    Log::Info("Produced '{}' as current API", TypeName<Api>());
    return std::make_shared<Api>();
}

}  // namespace

void SetSelectedApiType(ApiType type) {
    Preferences::SetInt("SELECTED_API_TYPE", static_cast<int>(type));
}

std::shared_ptr<ILeaderboardsApi> ProduceLeaderboardsApi() {
    return Produce<OrvaneLeaderboardsApi>();
}

std::shared_ptr<ISocialApi> ProduceSocialApi() {
    return Produce<OrvaneSocialApi>();
}

}  // namespace Tandwick::ApiFactory
