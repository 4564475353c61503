#pragma once

#include <cstdint>

#include "Engine/Core/Math.h"

namespace Tandwick {

/// A small generator (SplitMix64) whose draws depend on the seed alone, on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint64_t Next();
    /// Moves on as that many draws of Next would, without making them.
    void Skip(std::uint64_t draws) { m_state += draws * kIncrement; }
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);
    /// In [0, 1].
    float Value();
    Vec2 InsideUnitCircle();

    /// Two generators are equal when they will draw the same sequence.
    bool operator==(const RandomGenerator&) const = default;

private:
    /// What each draw adds to the state.
    static constexpr std::uint64_t kIncrement = 0x9e3779b97f4a7c15;

    std::uint64_t m_state;
};

/// The shared generators, one for each kind of draw, so that one kind never moves the other's sequence.
enum class RandomStream {
    /// What a player can play against: where things appear, how strong they push. A recorded play relies on it.
    Gameplay,
    /// What is only seen or heard: particles, idle animations, shakes, pitches. It may draw as often as frames come.
    Cosmetic,
};

/// The host seeds them together: from the system in a window, with a constant in tests and the driver.
namespace Random {

RandomGenerator& Generator(RandomStream stream = RandomStream::Gameplay);

/// Restarts every stream. The gameplay stream then draws as a generator made with `seed` does.
void Seed(std::uint64_t seed);

inline int Range(int min, int max, RandomStream stream = RandomStream::Gameplay) {
    return Generator(stream).Range(min, max);
}

inline float Range(float min, float max, RandomStream stream = RandomStream::Gameplay) {
    return Generator(stream).Range(min, max);
}

inline float Value(RandomStream stream = RandomStream::Gameplay) {
    return Generator(stream).Value();
}

inline Vec2 InsideUnitCircle(RandomStream stream = RandomStream::Gameplay) {
    return Generator(stream).InsideUnitCircle();
}

}  // namespace Random
}  // namespace Tandwick
