/*
 * Draws from two random streams in turn and compares the gameplay one with a separate generator of
 * the same seed.
 */
#include "Engine/Core/Random.h"

#include <gtest/gtest.h>

namespace Tandwick {

TEST(RandomTest, EachStreamDrawsItsOwnSequenceFromTheOneSeed) {
    constexpr std::uint64_t kSeed = 42;
    Random::Seed(kSeed);
    RandomGenerator expected(kSeed);
    for (int i = 0; i < 50; ++i) {
        Random::Range(0.0f, 1.0f, RandomStream::Cosmetic);
        Random::InsideUnitCircle(RandomStream::Cosmetic);
        EXPECT_EQ(Random::Range(0, 1000), expected.Range(0, 1000)) << "the gameplay stream draws as a plain generator";
    }

    // This must be a copy, taken before the reseeding, or there would be nothing to compare the
    // restarted stream with.
    const RandomGenerator cosmeticAfterDraws = Random::Generator(RandomStream::Cosmetic);
    Random::Seed(kSeed);
    EXPECT_EQ(Random::Generator(RandomStream::Gameplay), RandomGenerator(kSeed));
    EXPECT_NE(Random::Generator(RandomStream::Cosmetic), cosmeticAfterDraws) << "seeding restarts both";
    // Both streams come from one seed, yet they must not begin alike.
    EXPECT_NE(Random::Generator(RandomStream::Cosmetic).Next(), RandomGenerator(kSeed).Next());
}

}  // namespace Tandwick
