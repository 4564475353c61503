#pragma once

#include <cmath>

#include "Engine/Tasks/Wait.h"

namespace Tandwick::RetryRunner {

/// Awaits `call()` until `successPredicate` accepts its result, at most `maxRetries` times, and gives the last result.
/// The first pause lasts `baseDelayMs` of scaled time and each further one twice as long. What a call throws ends it.
template <class Call, class Predicate>
std::invoke_result_t<Call&> ExponentialBackoff(Call call, Predicate successPredicate, int maxRetries,
                                               float baseDelayMs) {
    decltype(call().Result()) result{};
    for (int attempt = 0; attempt < maxRetries; ++attempt) {
        result = co_await call();
        if (successPredicate(result) || attempt == maxRetries - 1) {
            break;
        }
        co_await Seconds(std::ldexp(baseDelayMs, attempt) / 1000.0f);
    }
    co_return result;
}

}  // namespace Tandwick::RetryRunner
