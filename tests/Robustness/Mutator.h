#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Random.h"

namespace Tandwick {

/// Makes damaged variations of some good inputs, with the kinds of damage that readers tend to trip on.
class Mutator {
public:
    Mutator(std::vector<std::string> samples, std::uint64_t seed) : m_samples(std::move(samples)), m_random(seed) {}

    std::string Next();

private:
    void Damage(std::string& text);
    /// Swaps a JSON value for an extreme one, which gets further into a reader than broken syntax does.
    void ReplaceValue(std::string& text);

    template <class List>
    const auto& AnyOf(const List& list) {
        return list[Below(std::size(list))];
    }

    std::size_t Below(std::size_t limit) { return m_random.Range(0, static_cast<int>(limit)); }

    std::vector<std::string> m_samples;
    RandomGenerator m_random;
};

}  // namespace Tandwick
