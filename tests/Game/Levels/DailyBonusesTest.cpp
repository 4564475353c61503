/*
 * Checks on which days of a month the bonuses fall. Layout() asks for the bonuses day by day and
 * draws the month as a string, one character a day, which the tests compare whole or count
 * through. The random generator is pinned by itself as well, since the drawn days depend on its
 * sequence.
 */
#include "Game/Levels/DailyBonuses/DailyBonuses.h"

#include "Game/Levels/DailyBonuses/SubtractiveRandom.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using DailyBonusesTest = EngineTest;

/// A character for each day: its multiplier, 's' for a shield, 'h' for a hint.
std::string Layout(DailyBonuses& bonuses, int year, int month) {
    std::string days;
    for (DateTime day(year, month, 1); day.Month() == month; day = day.AddDays(1)) {
        const int multiplier = bonuses.StarsMultiplier(day);
        // The multiplier is looked at first, so a day with both a multiplier and a shield would
        // show as a digit. One character holds multipliers up to 9.
        days += multiplier > 1              ? '0' + multiplier
                : bonuses.ShieldsValue(day) ? 's'
                : bonuses.HintsValue(day)   ? 'h'
                                            : '.';
    }
    return days;
}

TEST_F(DailyBonusesTest, TheGeneratorIsTheSameOnEveryDevice) {
    SubtractiveRandom random(0);
    for (const int expected : {22, 25, 24, 17, 7}) {
        EXPECT_EQ(random.Next(1, 31), expected);
    }
}

TEST_F(DailyBonusesTest, ScattersItsDaysAroundTheFixedOnes) {
    // This cancels June 2024's share of the seed, leaving the draws of seed 0.
    const int seed = -42 * DailyBonuses::MonthCode({2024, 6, 1});
    DailyBonuses bonuses({.x2BonusesPerMonth = 2,
                          .x3BonusesPerMonth = 1,
                          .hintBonusesPerMonth = 1,
                          .extraRandomSeed = seed,
                          .fixedBonuses = {{.titleIdentifier = "FETE", .dateTime = "02.06.2024", .shieldsValue = 2},
                                           {.dateTime = "02.06.2024", .value = 4},
                                           {.dateTime = "03.06.2024"},
                                           {.dateTime = "31.06.2024", .value = 4},
                                           {.dateTime = "4.6.2024", .value = 4}}});

    // The 2s on days 22 and 25 are the first two draws that the generator test lists for seed 0.
    // On day 2 the first fixed entry wins and the second is logged as a duplicate. The entries for
    // 31 June and "4.6.2024" leave no mark.
    EXPECT_EQ(Layout(bonuses, 2024, 6), ".s............h.....32..2.....");
    EXPECT_EQ(CountLogged("Duplicate date"), 1);
    EXPECT_TRUE(bonuses.GetBonusInfo({2024, 6, 2})->isHoliday());
    EXPECT_FALSE(bonuses.GetBonusInfo({2024, 6, 22})->isHoliday());
}

TEST_F(DailyBonusesTest, StopsWhenTheMonthIsFull) {
    // Of the 99 asked for, February 2025 has room for 28.
    DailyBonuses bonuses({.x2BonusesPerMonth = 99});
    EXPECT_EQ(Layout(bonuses, 2025, 2), std::string(28, '2'));
}

TEST_F(DailyBonusesTest, TheGameGivesTwoShieldsAMonth) {
    DailyBonuses bonuses;
    for (DateTime month(2024, 8, 1); month.Year() <= 2035; month = month.AddMonths(1)) {
        // Stops at the first month that is wrong and names it.
        ASSERT_EQ(std::ranges::count(Layout(bonuses, month.Year(), month.Month()), 's'), 2) << month.ToIso8601();
    }
    EXPECT_FALSE(Logged("Duplicate date"));
}

}  // namespace
}  // namespace Tandwick
