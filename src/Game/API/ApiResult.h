#pragma once

#include <fmt/format.h>

#include <string>
#include <variant>

#include "Engine/Data/Codec.h"
#include "Game/API/ApiStatus.h"

namespace Tandwick {

/// What a service call comes to. `ApiResult<>` is for calls that only succeed or fail.
template <class TPayload = std::monostate>
struct ApiResult {
    /// A default value after a failure.
    TPayload payload{};
    ApiStatus status = ApiStatus::Success;
    std::string error;

    static ApiResult Success(TPayload payload = {}) { return {.payload = std::move(payload)}; }
    static ApiResult Error(ApiStatus status, std::string error = {}) { return {{}, status, std::move(error)}; }

    bool success() const { return status == ApiStatus::Success; }

    /// For logs.
    std::string ToString() const {
        if (!success()) {
            return fmt::format("({}) {}", Tandwick::ToString(status), error);
        }
        if constexpr (std::same_as<TPayload, std::monostate>) {
            return "(Success)";
        } else {
            return fmt::format("(Success) {}", ToJson(payload));
        }
    }
};

}  // namespace Tandwick
