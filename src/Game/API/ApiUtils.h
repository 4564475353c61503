#pragma once

#include "Game/API/ApiResult.h"
#include "Game/API/RetryRunner.h"

namespace Tandwick::ApiUtils {

/// Repeats a service call for as long as it meets an outage. `apiCall` returns a `Task<ApiResult<T>>`.
template <class Call>
auto RunWithExponentialBackoffRetry(Call apiCall, int maxRetries = 3, float baseDelayMs = 250.0f) {
    const auto isFinal = [](const auto& result) { return !IsRetryable(result.status); };
    return RetryRunner::ExponentialBackoff(std::move(apiCall), isFinal, maxRetries, baseDelayMs);
}

}  // namespace Tandwick::ApiUtils
