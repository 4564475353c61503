#pragma once

#include <boost/describe/enum.hpp>
#include <memory>

#include "Game/API/ILeaderboardsApi.h"
#include "Game/API/ISocialApi.h"

namespace Tandwick {

/// The implementations of the service interfaces.
enum class ApiType { Undefined = 0, Local = 1, Orvane = 3 };
BOOST_DESCRIBE_ENUM(ApiType, Undefined, Local, Orvane)

/// Makes the implementations that the game uses, which are always the platform's.
namespace ApiFactory {

inline ApiType GetSelectedApiType() {
    return ApiType::Orvane;
}

/// Notes the choice in the preferences, and changes nothing else.
void SetSelectedApiType(ApiType type);

std::shared_ptr<ILeaderboardsApi> ProduceLeaderboardsApi();
std::shared_ptr<ISocialApi> ProduceSocialApi();

}  // namespace ApiFactory
}  // namespace Tandwick
