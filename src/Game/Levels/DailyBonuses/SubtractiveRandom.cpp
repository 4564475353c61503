/*
 * Fills 55 slots from the seed, mixes them in four passes, then makes each draw by subtracting one
 * slot from another and storing the result back, so a draw depends on those before it.
 */
#include "Game/Levels/DailyBonuses/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

namespace Tandwick {
namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeedConstant = 161803398;
constexpr int kWarmUpPasses = 4;

/// Wraps around on overflow, which large seeds cause.
std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    // 3 - 10 gives -7, which becomes 2147483640.
    const auto difference = static_cast<std::int32_t>(std::int64_t{a} - b);
    return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // std::abs has no defined result for the smallest value.
    const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? kModulus : std::abs(seed);
    std::int32_t previous = kSeedConstant - magnitude;
    std::int32_t current = 1;
    m_state[kLength] = previous;
    for (int i = 1; i < kLength; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each slot from 1 to 54 once.
        std::int32_t& slot = m_state[21 * i % kLength];
        slot = current;
        current = Subtract(previous, current);
        previous = slot;
    }
    for (int pass = 0; pass < kWarmUpPasses; ++pass) {
        for (int i = 1; i <= kLength; ++i) {
            m_state[i] = Subtract(m_state[i], m_state[1 + (i + 30) % kLength]);
        }
    }
}

int SubtractiveRandom::Next(int min, int max) {
    const double fraction = Sample() * (1.0 / kModulus);
    return min + static_cast<int>(fraction * (max - min));
}

std::int32_t SubtractiveRandom::Sample() {
    m_next = m_next % kLength + 1;
    m_lagged = m_lagged % kLength + 1;
    const std::int32_t sample = Subtract(m_state[m_next], m_state[m_lagged]);
    // Kept below kModulus so that the fraction in Next stays under 1 and max is not returned.
    return m_state[m_next] = sample == kModulus ? kModulus - 1 : sample;
}

}  // namespace Tandwick
