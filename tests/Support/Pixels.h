#pragma once

#include <gmock/gmock.h>

#include "Engine/Core/Color.h"

namespace Tandwick {

inline void PrintTo(const Color& color, std::ostream* stream) {
    *stream << color.ToHex();
}

/// Matches a pixel against "#rrggbb" or "#rrggbbaa", allowing for rounding.
MATCHER_P(IsColor, hex, "") {
    const Color off = arg - Color::Parse(hex).value();
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.02f;
}

}  // namespace Tandwick
