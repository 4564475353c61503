#pragma once

#include <bit>

/// Flags packed into an int. Positions wrap around at 32.
namespace Tandwick {

constexpr int SetBitTo1(int value, int position) {
    return value | static_cast<int>(std::rotl(1u, position));
}

constexpr bool IsBitSet(int value, int position) {
    return (value & SetBitTo1(0, position)) != 0;
}

/// 0 for a negative value.
constexpr int BitsCount(int value) {
    return value > 0 ? std::popcount(static_cast<unsigned>(value)) : 0;
}

}  // namespace Tandwick
