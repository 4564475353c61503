#pragma once

#include "Engine/Core/Math.h"

namespace Tandwick {

/// To so many decimals, with ties to even. Night collisions round as they go, so that a hint's record holds their
/// impulses exactly.
inline float RoundFloat(float value, int digits) {
    float scale = 1.0f;
    for (int i = 0; i < digits; ++i) {
        scale *= 10.0f;
    }
    return std::nearbyint(value * scale) / scale;
}

inline Vec2 RoundVector2(int digits, Vec2 vector) {
    return {RoundFloat(vector.x, digits), RoundFloat(vector.y, digits)};
}

}  // namespace Tandwick
