#pragma once

#include <array>
#include <cstdint>

namespace Tandwick {

/// A lagged subtractive generator. Every device lays out the bonus days with it, so its draws must never change.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    /// In [min, max); `min` when the two are equal.
    int Next(int min, int max);

private:
    static constexpr int kLength = 55;

    std::int32_t Sample();

    /// Counted from 1.
    std::array<std::int32_t, kLength + 1> m_state{};
    int m_next = 0;
    int m_lagged = 21;
};

}  // namespace Tandwick
