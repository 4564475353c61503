#pragma once

#include <boost/describe/enum.hpp>
#include <memory>

#include "Game/API/ILeaderboardsApi.h"
#include "Game/API/ISocialApi.h"

namespace Tandwick {

/// The implementations of the service interfaces.
enum class ApiType { Undefined = 0, Local = 1, Orvane = 3 };
BOOST_DESCRIBE_ENUM(ApiType, Undefined, Local, Orvane)

/// Makes the implementations that the game uses: the platform's, unless a debug build was started with --local-api
/// and the local ones are selected.
namespace ApiFactory {

ApiType GetSelectedApiType();
/// Notes the choice in the preferences, and changes nothing else.
void SetSelectedApiType(ApiType type);

std::shared_ptr<ILeaderboardsApi> ProduceLeaderboardsApi();
std::shared_ptr<ISocialApi> ProduceSocialApi();

/// How the local implementations, which only some executables link, make themselves known before main.
struct LocalApi {
    std::shared_ptr<ILeaderboardsApi> (*produceLeaderboards)() = nullptr;
    std::shared_ptr<ISocialApi> (*produceSocial)() = nullptr;
};

bool ProvideLocalApi(LocalApi api);

}  // namespace ApiFactory
}  // namespace Tandwick
