#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "Engine/Core/Log.h"

namespace Tandwick {

/// A kind of score. It packs into one raw value, which is all that a board keeps: the larger signed value wins.
/// Packing throws std::out_of_range for a score that does not fit.
template <class T>
concept ILeaderboardScore = requires(const T score) {
    { score.isEmpty() } -> std::same_as<bool>;
    { score.leaderboardRawScore() } -> std::same_as<int>;
    { score.humanReadableScore() } -> std::same_as<int>;
};

/// The raw value of a score; none, and a line in the log, when it does not fit.
template <ILeaderboardScore TScore>
std::optional<int> TryPack(const TScore& score) {
    try {
        return score.leaderboardRawScore();
    } catch (const std::out_of_range& problem) {
        Log::Error("[LBs] A score cannot be packed and is left out. {}", problem.what());
        return std::nullopt;
    }
}

/// Maps unsigned words to signed values and back, keeping their order.
namespace Reinterpret {

inline constexpr std::uint32_t kSignBit = 1u << 31;

constexpr std::int32_t UIntAsInt(std::uint32_t value) {
    return static_cast<std::int32_t>(value ^ kSignBit);
}

constexpr std::uint32_t IntAsUInt(std::int32_t value) {
    return static_cast<std::uint32_t>(value) ^ kSignBit;
}

}  // namespace Reinterpret

/// A run of bits in a packed score.
struct ScoreField {
    int shift = 0;
    int bits = 0;

    constexpr int Max() const { return (1 << bits) - 1; }
    constexpr int Read(std::uint32_t word) const { return static_cast<int>(word >> shift) & Max(); }

    /// `name` is for the message when the value does not fit.
    std::uint32_t Pack(int value, std::string_view name) const {
        if (value < 0 || value > Max()) {
            throw std::out_of_range(fmt::format("{} must be in range 0 to {}", name, Max()));
        }
        return static_cast<std::uint32_t>(value) << shift;
    }
};

}  // namespace Tandwick
