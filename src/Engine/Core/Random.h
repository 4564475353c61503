#pragma once

#include <cstdint>

#include "Engine/Core/Math.h"

namespace Tandwick {

/// A small generator (SplitMix64) whose draws depend on the seed alone, on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint64_t Next();
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);
    /// In [0, 1].
    float Value();
    Vec2 InsideUnitCircle();

private:
    std::uint64_t m_state;
};

/// The shared generator. The host seeds it: from the system in a window, with a constant in tests and the driver.
namespace Random {

RandomGenerator& Generator();

inline int Range(int min, int max) {
    return Generator().Range(min, max);
}

inline float Range(float min, float max) {
    return Generator().Range(min, max);
}

inline float Value() {
    return Generator().Value();
}

inline Vec2 InsideUnitCircle() {
    return Generator().InsideUnitCircle();
}

}  // namespace Random
}  // namespace Tandwick
