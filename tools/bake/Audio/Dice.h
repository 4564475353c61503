#pragma once

#include <random>

namespace Tandwick {

/// Random numbers that come out the same in every bake.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    /// From 0 up to 1.
    double Unit() { return static_cast<double>(m_engine()) / (static_cast<double>(std::mt19937::max()) + 1.0); }

    /// From -1 up to 1.
    double Signed() { return 2.0 * Unit() - 1.0; }

private:
    std::mt19937 m_engine;
};

}  // namespace Tandwick
