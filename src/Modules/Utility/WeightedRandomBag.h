#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Core/Random.h"

namespace Tandwick {

/// Draws values at random, each as often as its share of the total weight. Drawing takes nothing out.
template <class T>
class WeightedRandomBag {
public:
    /// A value of next to no weight is left out.
    void Add(T value, double weight) {
        if (weight >= kMinWeight) {
            m_accumulatedWeight += weight;
            m_entries.push_back({m_accumulatedWeight, std::move(value)});
        }
    }

    /// A default value when the bag is empty.
    T GetRandom(RandomStream stream = RandomStream::Gameplay) const {
        const double threshold = m_accumulatedWeight * Random::Value(stream);
        const auto drawn = std::ranges::lower_bound(m_entries, threshold, {}, &Entry::accumulatedWeight);
        return drawn == m_entries.end() ? T{} : drawn->value;
    }

private:
    static constexpr double kMinWeight = 0.0001;

    struct Entry {
        double accumulatedWeight;
        T value;
    };

    double m_accumulatedWeight = 0.0;
    std::vector<Entry> m_entries;
};

}  // namespace Tandwick
