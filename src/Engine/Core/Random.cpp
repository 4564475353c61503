/*
 * Draws 64-bit numbers from a seeded state and shapes them into ranges, fractions and points. Two
 * generators shared by the whole process serve gameplay and cosmetic draws, and seeding replaces
 * both at once.
 */
#include "Engine/Core/Random.h"

namespace Tandwick {

std::uint64_t RandomGenerator::Next() {
    // The state moves by addition alone, which is what lets Skip jump over many draws with one
    // multiplication.
    std::uint64_t bits = m_state += kIncrement;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened before subtracting, because the span of the full int range, 4294967295, does not fit
    // an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

float RandomGenerator::Value() {
    // The shift by 40 leaves 24 bits, which a float holds exactly, so the largest draw, 16777215,
    // gives exactly 1.
    constexpr float kLargestDraw = (1 << 24) - 1;
    return static_cast<float>(Next() >> 40) / kLargestDraw;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    // The root spreads points evenly by area: a radius below 0.5 needs a draw below 0.25, and that
    // inner disc is a quarter of the whole.
    const float radius = std::sqrt(Value());
    return Direction(Range(0.0f, 360.0f)) * radius;
}

namespace {

/// Moves the cosmetic stream far along the sequence that the gameplay stream draws from.
constexpr std::uint64_t kCosmeticSeedOffset = 0x636f736d65746963;

struct Streams {
    RandomGenerator gameplay;
    RandomGenerator cosmetic{kCosmeticSeedOffset};
};

Streams& SharedStreams() {
    static Streams streams;
    return streams;
}

}  // namespace

RandomGenerator& Random::Generator(RandomStream stream) {
    Streams& streams = SharedStreams();
    return stream == RandomStream::Cosmetic ? streams.cosmetic : streams.gameplay;
}

void Random::Seed(std::uint64_t seed) {
    SharedStreams() = {.gameplay = RandomGenerator(seed), .cosmetic = RandomGenerator(seed + kCosmeticSeedOffset)};
}

}  // namespace Tandwick
