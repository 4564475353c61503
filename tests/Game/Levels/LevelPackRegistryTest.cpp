/*
 * Checks how the level calendar turns dates into month packs and day levels, and which of them the
 * menu, the calendar and the collection offer. Most tests build a small registry by hand with
 * Configure, set the clock, and compare level names or a short summary of the months returned. The
 * names carry pack and index, so a wrong step shows at once in the failure text. The last test
 * walks the calendar loaded from the game's resources instead.
 */
#include "Game/Levels/LevelPackRegistry.h"

#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using testing::ElementsAre;

class LevelPackRegistryTest : public GameTest {
protected:
    /// A calendar whose levels are named "<pack>.<index>", after three practice levels.
    void Configure(DateTime start, int packs, int loopAfter, int levelsInPack = 31) {
        // Replaces the whole registry, so nothing from an earlier set-up remains. Packs get 31
        // names by default, even for shorter months.
        registry = {.startDateTimestamp = start.ToUnixSeconds(), .loopAfter = loopAfter};
        registry.levelPackPractice.levelTemplateNames = {"P0", "P1", "P2"};
        for (int pack = 0; pack < packs; ++pack) {
            LevelPack& added = registry.levelPacks.emplace_back(LevelPack{.packName = std::to_string(pack)});
            for (int level = 0; level < levelsInPack; ++level) {
                added.levelTemplateNames.push_back(fmt::format("{}.{}", pack, level));
            }
        }
    }

    static const ProtectedTime& Clock() { return Services::Get<ProtectedTime>(); }

    std::vector<std::string> MenuLevels(int maxCount, DateTime minDate = {}) const {
        std::vector<std::string> names;
        for (const LevelDescription& level : registry.GetMainMenuLevels(Clock(), minDate, maxCount)) {
            names.push_back(level.levelTemplateName());
        }
        return names;
    }

    // Shows the first month, the last month and the count. A count smaller than the span reveals
    // gaps, and the empty case must be caught before front and back are read.
    static std::string Span(const std::vector<LevelPackDescription>& packs) {
        return packs.empty() ? "none"
                             : fmt::format("{} to {}: {}", packs.front().packDate().ToString("yyyy-MM"),
                                           packs.back().packDate().ToString("yyyy-MM"), packs.size());
    }

    LevelPackRegistry registry;
};

TEST_F(LevelPackRegistryTest, MonthsTurnAtTheStartsTimeOfDay) {
    // The start's hour, 02:00, applies to the first of each month: 1 February at 01:59:59 is still
    // month 0, and at 02:00 it is month 1. A date before the start gives 0. The index may exceed
    // the 30 packs, as March 2027 does with 3 * 12 + 2 = 38, but the far date in 2050 falls to the
    // last pack, 29.
    Configure({2024, 1, 15, 2}, 30, 99);
    const std::pair<DateTime, int> cases[] = {{{2024, 1, 15, 1}, 0}, {{2024, 2, 1, 1, 59, 59}, 0}, {{2024, 2, 1, 2}, 1},
                                              {{2025, 1, 1, 2}, 12}, {{2027, 3, 10}, 38},          {{2050, 1, 1}, 29}};
    for (const auto& [date, index] : cases) {
        EXPECT_EQ(registry.LevelPackIndex(date), index) << date.ToIso8601();
    }
    EXPECT_EQ(CountLogged("[LevelPackIndex]"), 2);

    const auto january = registry.GetFirstLevelPack().GetLevels();
    EXPECT_EQ(january.size(), 31u);
    // The list covers the whole month, but the 14 days before the start are invalid: 31 - 14 = 17.
    // The 15th takes the first name, "0.0", so the 31st has "0.16".
    EXPECT_EQ(std::ranges::count_if(january, &LevelDescription::isValid), 17);
    EXPECT_EQ(registry.GetFirstLevelPack().GetLastLevel().levelTemplateName(), "0.16");
}

TEST_F(LevelPackRegistryTest, AMissingDayOrAnEarlyClockIsToldOncePerChangeNotInEveryFrame) {
    // Ten levels a month leave the 20th and 21st without one, while 5 January has its level.
    Configure({2024, 1, 1, 2}, 3, 99, 10);
    const auto askForSeconds = [this] {
        for (int frame = 0; frame < 60; ++frame) {
            registry.GetTodayLevel(Clock());
        }
    };
    for (const DateTime day : {DateTime(2024, 1, 20, 12), DateTime(2024, 1, 21, 12), DateTime(2024, 2, 20, 12)}) {
        SetDate(day);
        askForSeconds();
    }
    EXPECT_EQ(CountLogged("Couldn't find today's level"), 2) << "once for January, and once for February";

    // The ordinary day in the middle ends the first early spell, so the second early date is told
    // again, which makes two.
    for (const DateTime day : {DateTime(2023, 12, 1), DateTime(2024, 1, 5, 12), DateTime(2023, 12, 2)}) {
        SetDate(day);
        askForSeconds();
    }
    EXPECT_EQ(CountLogged("[LevelPackIndex] date before the game start"), 2);
}

TEST_F(LevelPackRegistryTest, ALevelsDayMayBeFiveSecondsOff) {
    const DateTime start(2024, 1, 1);
    Configure(start, 1, 99);
    // The index acts as if rounded up to a whole day with five seconds of grace. Two days less 3
    // seconds and two days plus 5 seconds both give 2, but 6 seconds over already gives 3.
    for (const auto& [seconds, index] : {std::pair(-3, 2), {5, 2}, {6, 3}}) {
        EXPECT_EQ(LevelDescription(registry, start, start.AddDays(2).AddSeconds(seconds)).levelIndex(), index);
    }
    const LevelDescription first(registry, start, start);
    // Sameness is stricter than the index: half a second apart is the same level, two seconds
    // apart is not.
    EXPECT_TRUE(first.IsSame({registry, start, start.AddSeconds(0.5)}));
    EXPECT_FALSE(first.IsSame({registry, start, start.AddSeconds(2)}));
    EXPECT_TRUE(first.IsToday(start));
    EXPECT_FALSE(first.IsToday(start.AddDays(1)));
}

TEST_F(LevelPackRegistryTest, WalksFromPracticeThroughShortMonthsToTheEndAndBack) {
    Configure({2024, 1, 1}, 2, 99, 2);
    std::vector<std::string> walk;
    LevelDescription last;
    // Keeps the level being named in last, so that when the walk runs out the way back can start
    // from the final one. With two levels a month, the step after 2 January goes straight to 1
    // February.
    for (std::optional level = LevelDescription(registry, 0); level; level = level->TryGetNextLevel()) {
        walk.push_back((last = *level).levelTemplateName());
    }
    EXPECT_THAT(walk, ElementsAre("P0", "P1", "P2", "0.0", "0.1", "1.0", "1.1"));

    for (std::optional level = last; level; level = level->TryGetPreviousLevel()) {
        ASSERT_EQ(level->levelTemplateName(), walk.back());
        walk.pop_back();
    }
    EXPECT_TRUE(walk.empty());

    // Long after the last pack, today's level falls back to the final one, and the log says so.
    SetDate({2025, 1, 1});
    EXPECT_EQ(registry.GetTodayLevel(Clock()).levelTemplateName(), "1.1");
    EXPECT_TRUE(Logged("Couldn't find today's level"));
    EXPECT_FALSE(LevelDescription::invalid().TryGetNextLevel());
    EXPECT_FALSE(LevelDescription::invalid().levelTemplateSync());
}

TEST_F(LevelPackRegistryTest, TheMenuShowsTomorrowOnlyUnderATrustedClock) {
    Configure({2024, 1, 1}, 1, 99);
    SetDate({2024, 1, 2, 12});
    // The limit counts back from the newest card: tomorrow, today, yesterday, then one practice
    // level. A minimum date of 1 January cuts the practice levels off even when there is room for
    // them.
    EXPECT_THAT(MenuLevels(4), ElementsAre("P2", "0.0", "0.1", "0.2"));
    EXPECT_THAT(MenuLevels(9, {2024, 1, 1}), ElementsAre("0.0", "0.1", "0.2"));
    // Without the trusted clock the list ends at 0.0, the day before today, so neither today nor
    // tomorrow is offered.
    ProtectedTimeHelpers::Unprotected();
    EXPECT_THAT(MenuLevels(9), ElementsAre("P0", "P1", "P2", "0.0"));
}

TEST_F(LevelPackRegistryTest, LoopsByWholeYears) {
    Configure({2024, 1, 1}, 30, 12);
    // Indices past the 30 packs go back by whole years, so a month keeps its place in the year: 30
    // - 24 = 6, 36 - 36 = 0, 42 - 36 = 6 and 54 - 36 = 18. A negative index gives the first pack.
    for (const auto& [index, pack] : {std::pair(-1, "0"), {29, "29"}, {30, "6"}, {36, "0"}, {42, "6"}, {54, "18"}}) {
        EXPECT_EQ(registry.GetLevelPack(index).packName, pack);
    }
    const DateTime now(2027, 3, 10);
    SetDate(now);
    // The calendar starts in January of last year and runs to next month, 12 + 4 = 16. The
    // collection is the 36 months ending with this one, and the hidden ones are its part before
    // the calendar begins: 36 - 15 = 21.
    EXPECT_EQ(Span(registry.GetCalendarLevelPacks(Clock())), "2026-01 to 2027-04: 16");
    EXPECT_EQ(Span(registry.LevelPacksHiddenInCalendar(Clock())), "2024-04 to 2025-12: 21");
    EXPECT_EQ(Span(registry.GetCollectionLevelPacks(Clock(), true)), "2024-04 to 2027-03: 36");
    // March 2027 is index 38, and 38 - 36 = 2 is the pack of March 2024. The count of 2 shows that
    // the Marches between them are left out.
    EXPECT_EQ(Span(registry.LevelPacksWithTheSameVisuals({2024, 3, 1}, now)), "2024-03 to 2027-03: 2");
    EXPECT_EQ(Span(registry.LevelPacksWithTheSameVisuals({2027, 7, 1}, now)), "2025-07 to 2027-07: 2");

    SetDate({2027, 12, 5});
    // In December the next month would open a new year, and it is not included.
    EXPECT_EQ(Span(registry.GetCalendarLevelPacks(Clock())), "2026-01 to 2027-12: 24");
}

TEST_F(LevelPackRegistryTest, HiddenMonthsStopAtTheFirstPack) {
    Configure({2024, 8, 1}, 25, 12);
    // Three years back from September 2026 would begin in October 2023, before the first pack, so
    // the list starts at August 2024 and stops where the calendar takes over, in January 2025.
    SetDate({2026, 9, 10});
    EXPECT_EQ(Span(registry.LevelPacksHiddenInCalendar(Clock())), "2024-08 to 2024-12: 5");
}

TEST_F(LevelPackRegistryTest, TheGamesCalendarHasALevelNamedForEveryDay) {
    registry = *Resources::Load<LevelPackRegistry>();
    std::optional level = registry.GetFirstLevelPack().GetFirstLevel();
    // Day and level advance together, so one skipped or doubled level fails at the first date that
    // differs. File names have month and day but no year, as in "Aug01", and the walk to the end
    // of 2028 includes a 29 February. The check that a level exists must stay first, since the
    // later lines and the loop's own step read through it.
    for (DateTime day(2024, 8, 1, 2); day.Year() < 2029; day = day.AddDays(1), level = level->TryGetNextLevel()) {
        ASSERT_TRUE(level);
        ASSERT_EQ(level->levelDate(), day);
        ASSERT_EQ(level->levelTemplateName(), day.ToString("MMMdd"));
        ASSERT_EQ(level->levelPack().levelPack().seasonalVisuals->visualsId, day.ToString("MMMM"));
    }
}

}  // namespace
}  // namespace Tandwick
