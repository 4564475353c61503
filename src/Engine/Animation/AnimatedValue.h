#pragma once

#include <concepts>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Tandwick {

/// A number, a vector or a colour, in the one form that tweens and clips blend. A number fills all four lanes.
struct AnimatedValue {
    Vec4 lanes{0};

    AnimatedValue() = default;
    AnimatedValue(float value) : lanes(value) {}
    AnimatedValue(Vec2 value) : lanes(value, 0, 0) {}
    AnimatedValue(Vec3 value) : lanes(value, 0) {}
    AnimatedValue(Vec4 value) : lanes(value) {}
    AnimatedValue(Color value) : lanes(value.r, value.g, value.b, value.a) {}

    template <class T>
    T As() const {
        if constexpr (std::same_as<T, Color>) {
            return {lanes.x, lanes.y, lanes.z, lanes.w};
        } else if constexpr (std::same_as<T, int>) {
            return RoundToInt(lanes.x);
        } else if constexpr (std::same_as<T, float>) {
            return lanes.x;
        } else {
            return T(lanes);
        }
    }
};

/// Exactly `from` at 0 and exactly `to` at 1, and not clamped.
inline Vec4 Blend(Vec4 from, Vec4 to, float share) {
    return share == 1 ? to : LerpUnclamped(from, to, share);
}

}  // namespace Tandwick
