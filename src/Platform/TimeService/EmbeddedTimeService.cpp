/*
 * Builds the time reply locally, with the failures and the travel time that ServiceConditions sets
 * for the time service.
 */
#include "Platform/TimeService/EmbeddedTimeService.h"

#include "Platform/ServiceConditions.h"

namespace Tandwick {
namespace {

constexpr long kHttpOk = 200;

}  // namespace

Task<Http::Response> EmbeddedTimeService::RequestTime() {
    ServiceConditions& conditions = ServiceConditions::Get();
    const std::optional<int> failure = conditions.TakeFailure(PlatformService::Time);
    co_await conditions.Travel(PlatformService::Time);

    Http::Response response;
    if (failure) {
        // A negative failure becomes status 0, while one such as 503 is passed on as it is.
        response.status = std::max(*failure, 0);
        response.error = "The time service is unavailable";
    } else {
        response.status = kHttpOk;
        response.body = std::to_string(conditions.Now().ToUnixSeconds());
    }
    co_return response;
}

}  // namespace Tandwick
