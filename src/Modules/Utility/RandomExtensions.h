#pragma once

#include "Engine/Core/Random.h"

/// Draws from a generator of the caller's own, which leave the shared one undisturbed.
namespace Tandwick {

/// In [0, 1).
inline double NextDouble(RandomGenerator& random) {
    return static_cast<double>(random.Next() >> 11) * 0x1p-53;
}

inline float NextFloat(RandomGenerator& random) {
    return static_cast<float>(NextDouble(random));
}

inline float NextRange(RandomGenerator& random, float min, float max) {
    return static_cast<float>(min + (max - min) * NextDouble(random));
}

inline bool NextCoinFlip(RandomGenerator& random) {
    return NextDouble(random) >= 0.5;
}

/// A point in the square around a circle.
inline Vec2 NextCircleVector2(RandomGenerator& random, float radius) {
    return {NextRange(random, -radius, radius), NextRange(random, -radius, radius)};
}

}  // namespace Tandwick
