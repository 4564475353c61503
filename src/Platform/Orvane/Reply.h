#pragma once

#include <optional>
#include <string>
#include <variant>

namespace Tandwick::Orvane {

/// The codes that the embedded platform reports. A caller must be ready for any other.
namespace ErrorCode {
inline constexpr int kPlayerNotSelected = -3;
inline constexpr int kInterruptedByPlayerSwitch = -4;
inline constexpr int kDiskAccess = -5;
inline constexpr int kNetwork = -7;
inline constexpr int kServiceUnavailable = -8;
inline constexpr int kStatNameNotFound = -3001;
inline constexpr int kLeaderboardNotFound = -4001;
inline constexpr int kLeaderboardPlayerEntryNotFound = -4003;
}  // namespace ErrorCode

/// Why a call failed.
struct Error {
    int code = 0;
    std::string message;
};

/// What a call answers: its data, or an error. `Reply<>` is for calls that only succeed or fail.
template <class T = std::monostate>
struct Reply {
    Reply() = default;
    Reply(T value) : data(std::move(value)) {}
    Reply(Error failure) : error(std::move(failure)) {}

    std::optional<T> data;
    std::optional<Error> error;
};

}  // namespace Tandwick::Orvane
