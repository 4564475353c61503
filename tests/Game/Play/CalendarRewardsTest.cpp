/*
 * The calendar's celebration is worked out by comparing a snapshot taken before a level with the
 * progress after it. Most tests go through one helper that takes the snapshot, lets the case
 * change the level's record and asks for the rewards. An empty result means that nothing is
 * played. Tables of cases share one fixture, so they reset the progress before each case and then
 * rebuild the earlier days it needs.
 */
#include "Game/Play/CalendarRewards.h"

#include <functional>

#include <gtest/gtest.h>

#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Play/OriginalSaveState.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

using Streak = CalendarRewards::Streak;
using StarFlight = CalendarRewards::StarFlight;

/// A level played on 15 October 2024, a month whose collection's first items cost 20 and 50 stars.
class CalendarRewardsTest : public PlayerTest {
protected:
    static LevelDescription DaysAgo(int days) {
        LevelDescription level = TodayLevel();
        for (int i = 0; i < days; ++i) {
            // The previous level is taken without a check, so the number of days must not reach
            // back past the first level of the calendar.
            level = *level.TryGetPreviousLevel();
        }
        return level;
    }
    // The reference leads into the live progress, so whatever is done to the record counts at once
    // for the rewards.
    static LevelRecord& Record(const LevelDescription& level) { return Progress().GetLevelProgress(level.levelDate()); }
    static void Win(LevelRecord& record, int stars) { record.OnLevelCompletedDebug(stars, 10, true, 1); }
    /// Today's level has all its stars, but never in one try.
    static void TenStarsOverTwoTries() {
        // The record ends with 10 of 10 stars, but the best single try had 9. That leaves the
        // crown still to be won while no star is missing.
        Record(TodayLevel())
            .OnLevelCompleted(
                {.newStarsCollected = 10, .newStarsTotal = 10, .isDaily = true, .collectedStarsThisTry = 9});
    }
    static void EndFreeHints(int firstDayAgo) {
        // The free hints end once their tooltip has been shown on as many different days as there
        // are free hints. The parameter chooses the first of these days, counted back from today.
        for (int i = 0; i < Progress().freeHintsCountTotal(); ++i) {
            Progress().OnFreeHintsTooltipShown(DaysAgo(firstDayAgo + i).levelDate());
        }
    }

    static std::shared_ptr<const OriginalSaveState> Snapshot(const LevelDescription& level) {
        return OriginalSaveState::Create(level, Progress(), Services::Get<WinStreakRewards>(), Registry(), Now());
    }

    /// Snapshots the player before the level, plays it, and tells what the calendar would celebrate.
    std::optional<CalendarRewards> Play(const std::function<void(LevelRecord&)>& play,
                                        const LevelDescription& level = TodayLevel()) {
        // The snapshot has to come before the play, because the rewards are the difference between
        // the two. Taken afterwards, it would show no gain at all.
        const auto before = Snapshot(level);
        play(Record(level));
        return CalendarRewards::Of(*before, Progress(), Now(), Registry(), m_bonuses, Services::Get<WinStreakRewards>(),
                                   level);
    }

    DailyBonuses m_bonuses{DailyBonusesConfig{}};  // no bonus days unless a test adds some
};

TEST_F(CalendarRewardsTest, OnlyMoreStarsACrownOrTheEndOfFreeHintsStartTheSequence) {
    struct Case {
        const char* name;
        std::function<void()> earlier;
        std::function<void(LevelRecord&)> play;
        bool rewards;
        bool stars;
        bool crown;
        // The values are the streak before, the streak after and whether it is the medal streak.
        // Without a value no streak is shown.
        std::optional<Streak> streak;
    };
    const Case cases[] = {
        {"a first win with some stars", {}, [](LevelRecord& r) { Win(r, 7); }, true, true, false, Streak{0, 1, false}},
        {"a first win with every star", {}, [](LevelRecord& r) { Win(r, 10); }, true, true, true, Streak{0, 1, true}},
        {"more stars on a replay", [] { Win(Record(TodayLevel()), 6); }, [](LevelRecord& r) { Win(r, 9); }, true, true,
         false, std::nullopt},
        {"a replay that improves nothing", [] { Win(Record(TodayLevel()), 10); }, [](LevelRecord& r) { Win(r, 10); },
         false},
        {"every star in one try at last", TenStarsOverTwoTries, [](LevelRecord& r) { Win(r, 10); }, true, false, true,
         std::nullopt},
        {"both streaks raised show the medal streak", [] { Pass(1), Pass(2); }, [](LevelRecord& r) { Win(r, 10); },
         true, true, true, Streak{2, 3, true}},
        {"a daily streak whose medal streak stops", [] { Pass(1), Pass(2); }, [](LevelRecord& r) { Win(r, 9); }, true,
         true, false, Streak{2, 3, false}},
    };
    for (const Case& c : cases) {
        Progress().Reset();
        // The free hints are used up before the snapshot. Otherwise their end could start the
        // sequence by itself and blur what each case checks.
        EndFreeHints(10);  // before and after the level
        if (c.earlier) {
            c.earlier();
        }
        const auto rewards = Play(c.play);
        ASSERT_EQ(rewards.has_value(), c.rewards) << c.name;
        // The case without rewards leaves its other expectations at their defaults, and there is
        // nothing to compare them with.
        if (!rewards) {
            continue;
        }
        EXPECT_EQ(rewards->showStars, c.stars) << c.name;
        EXPECT_EQ(rewards->showCrown, c.crown) << c.name;
        EXPECT_EQ(rewards->streak, c.streak) << c.name;
        EXPECT_FALSE(rewards->freeHintsEnded) << c.name;
    }
}

TEST_F(CalendarRewardsTest, WithoutALevelRecordThereIsNothingToPlay) {
    // A default state has no record of the level, so there is no earlier standing to compare with
    // and the result is empty.
    EXPECT_FALSE(CalendarRewards::Of(OriginalSaveState{}, Progress(), Now(), Registry(), m_bonuses,
                                     Services::Get<WinStreakRewards>(), DaysAgo(3)));
}

TEST_F(CalendarRewardsTest, FreeHintsThatEndedMakeTheStartingHintsCountAsNew) {
    // Today's level is passed before the snapshot, so the end of the free hints is the one change
    // left to celebrate.
    Pass(0);
    const auto before = Snapshot(TodayLevel());
    ASSERT_TRUE(before->freeHintsMode);
    EndFreeHints(0);
    const auto rewards = CalendarRewards::Of(*before, Progress(), Now(), Registry(), m_bonuses,
                                             Services::Get<WinStreakRewards>(), TodayLevel());
    ASSERT_TRUE(rewards);  // with no star and no crown to show
    EXPECT_FALSE(rewards->showStars || rewards->showCrown);
    EXPECT_TRUE(rewards->freeHintsEnded);
    EXPECT_EQ(rewards->newHints, GameProgress::kHintsInitial);
    // The starting hints were already part of the total in the snapshot. They are taken out of the
    // earlier number so that the display can count them in as new and still end at that total.
    EXPECT_EQ(rewards->hintsBefore, before->hintsTotal - GameProgress::kHintsInitial);
}

TEST_F(CalendarRewardsTest, TheShieldStepPlaysForNewShieldsOrForADueShieldThatTurnedIntoStars) {
    struct Case {
        const char* name;
        int dayShields;
        int shieldsGained;
        int bonusStarsGained;
        bool shown;
    };
    const Case cases[] = {
        {"a new shield", 1, 1, 0, true},
        {"the day's shield, with the player's shields full", 1, 0, 1, true},
        {"the day's shield, but no bonus received", 1, 0, 0, false},
        {"bonus stars on a day without a shield", 0, 0, 2, false},
    };
    for (const auto& [name, dayShields, shieldsGained, bonusStarsGained, shown] : cases) {
        Progress().Reset();
        DailyBonusValue day{.dateTime = "15.10.2024", .value = 2, .shieldsValue = dayShields};
        // The table of bonuses is replaced for each case, since resetting the progress does not
        // touch it. The date is written day first and is that of today's level.
        m_bonuses = DailyBonuses(DailyBonusesConfig{.fixedBonuses = {day}});
        const auto rewards = Play([&](LevelRecord& record) {
            Win(record, 10);
            // These additions come after the snapshot, so they are exactly the gains to be
            // reported. In the second case the day offers a shield but a bonus star arrives in its
            // place, and the step is shown although the number of new shields is 0.
            record.shieldsAcquired += shieldsGained;
            record.bonusStars += bonusStarsGained;
        });
        ASSERT_TRUE(rewards) << name;
        EXPECT_EQ(rewards->showShields, shown) << name;
        EXPECT_EQ(rewards->newShields, shieldsGained) << name;
        EXPECT_EQ(rewards->bonusStarsReceived, bonusStarsGained) << name;
    }
}

TEST_F(CalendarRewardsTest, MonthStarsFlyUpToTheNextItemAndRestartTheBarAfterAnUnlock) {
    struct Case {
        const char* name;
        std::vector<int> earlierDays;  // stars of the days before, yesterday first
        int stars;
        bool unlocked;
        // A flight holds the stars at its start, the stars at its end and the cost of the item
        // that the bar leads to. Going from 5 to 15 of 20 unlocks nothing.
        StarFlight flight;
        std::optional<StarFlight> nextFlight;
    };
    const Case cases[] = {
        {"toward the first item", {5}, 10, false, {5, 15, 20, true}, std::nullopt},
        {"an item exactly", {10}, 10, true, {10, 20, 20, true}, std::nullopt},
        {"an item and stars beyond it", {9, 9}, 10, true, {18, 20, 20, true}, StarFlight{0, 8, 30, true}},
    };
    for (const Case& c : cases) {
        Progress().Reset();
        for (std::size_t i = 0; i < c.earlierDays.size(); ++i) {
            // Index 0 is yesterday, hence the shift by one. The cases go back two days at most,
            // which stays within October.
            Pass(static_cast<int>(i) + 1, c.earlierDays[i]);
        }
        const auto rewards = Play([&](LevelRecord& record) { Win(record, c.stars); });
        ASSERT_TRUE(rewards) << c.name;
        EXPECT_TRUE(rewards->monthStarsGained) << c.name;
        EXPECT_EQ(rewards->unlockedNow, c.unlocked) << c.name;
        EXPECT_EQ(rewards->delayedButtons, c.unlocked) << c.name;
        EXPECT_EQ(rewards->flight, c.flight) << c.name;
        EXPECT_EQ(rewards->nextFlight, c.nextFlight) << c.name;
    }
}

TEST_F(CalendarRewardsTest, ACrownWithoutMoreStarsLeavesTheMonthsStarsWhereTheyWere) {
    // The stars are complete before the snapshot, so the win in one try brings the crown and no
    // star. The month's bar then has nothing to animate.
    TenStarsOverTwoTries();
    const auto rewards = Play([](LevelRecord& record) { Win(record, 10); });
    ASSERT_TRUE(rewards && rewards->showCrown);
    EXPECT_FALSE(rewards->monthStarsGained);
}

TEST_F(CalendarRewardsTest, TheLastDayOfAMonthGainsItsBookmarksAndDelaysTheButtons) {
    // Fifteen days before 15 October is 30 September.
    const LevelDescription last = DaysAgo(15);  // 30 September, all of whose stars are unlocked before and after
    ASSERT_EQ(last.levelDate().Day(), 30);
    struct Case {
        const char* name;
        bool firstDayOnItsOwnDay;
        int firstDayStars;
        std::array<bool, 3> gained;
    };
    const Case cases[] = {
        {"a perfect month", true, 10, {true, true, true}},
        {"a month with a day short of a star and late", false, 9, {false, false, false}},
    };
    for (const auto& [name, onItsDay, firstDayStars, gained] : cases) {
        Progress().Reset();
        // 44 days ago is 1 September. The loop passes the 2nd to the 29th, so this first day alone
        // decides whether the month is perfect once the last level is won.
        Record(DaysAgo(44)).OnLevelCompletedDebug(firstDayStars, 10, onItsDay, 1);
        for (int day = 16; day < 44; ++day) {
            Pass(day);
        }
        // The level played is the last of September and not today's, so it is handed over
        // explicitly.
        const auto rewards = Play([](LevelRecord& record) { Win(record, 10); }, last);
        ASSERT_TRUE(rewards) << name;
        const auto bookmarks = rewards->bookmarks();
        for (std::size_t i = 0; i < gained.size(); ++i) {
            EXPECT_EQ(bookmarks[i].gained(), gained[i]) << name << ", bookmark " << i;
        }
        EXPECT_FALSE(rewards->unlockedNow) << name;
        // No item is unlocked in either case, so the delay of the buttons comes from the bookmarks
        // gained.
        EXPECT_EQ(rewards->delayedButtons, gained[0]) << name;
    }
}

}  // namespace
}  // namespace Tandwick
