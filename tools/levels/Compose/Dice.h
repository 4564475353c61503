#pragma once

#include <ranges>

#include "Engine/Core/Random.h"

namespace Tandwick {

/// The composer's choices. They follow from the seed alone, and owe nothing to the game's own generator.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_generator(seed) {}

    // Both ends are included.
    float Between(float min, float max) { return m_generator.Range(min, max); }
    int Between(int min, int max) { return m_generator.Range(min, max + 1); }
    Vec2 Between(Vec2 min, Vec2 max) { return {Between(min.x, max.x), Between(min.y, max.y)}; }

    bool Chance(float share) { return m_generator.Value() < share; }
    /// -1 or 1.
    float Side() { return Chance(0.5f) ? -1.0f : 1.0f; }

    template <std::ranges::random_access_range Choices>
    auto OneOf(const Choices& choices) {
        return choices[Between(0, static_cast<int>(std::size(choices)) - 1)];
    }

private:
    RandomGenerator m_generator;
};

}  // namespace Tandwick
