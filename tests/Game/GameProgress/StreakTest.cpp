/*
 * Checks the streak, shield, month and star skin rules against short histories drawn as strings.
 * History() turns such a string into passed levels on the one progress record that the fixture
 * shares, and the tests then question that record as of Now(). The last character is today, so a
 * trailing '.' is a day that can still be played, and the missed days begin with the one before
 * it.
 */
#include "Game/GameProgress/RestoreStreakExtensions.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

class StreakTests : public PlayerTest {
protected:
    /// A character for each day up to today: 'M' passed with every star, 'd' with fewer, '.' missed.
    static GameProgress& History(std::string_view days) {
        // The cases of a table share this record, so the days of the case before have to go first.
        Progress().Reset();
        for (int i = 0; i < std::ssize(days); ++i) {
            if (days[i] != '.') {
                // The place in the string becomes a number of days ago: in "dM." the 'd' is 2 days
                // ago, the 'M' 1, and today is left unplayed.
                Pass(static_cast<int>(days.size()) - 1 - i, days[i] == 'M' ? 10 : 6);
            }
        }
        return Progress();
    }
};

TEST_F(StreakTests, AStreakLastsUntilAWholeDayIsMissed) {
    struct Case {
        std::string_view history;
        int daily;
        int medals;
        bool isSafe;
        int longestDaily;
    };
    // In "dM." today is still open, so the streak counts 2 but is not safe. "MMM.." has also
    // missed yesterday, which ends the current streak and leaves the longest at 3. In "MMM.Md"
    // today's 'd' adds to the daily streak without ending the medal streak, which stays at
    // yesterday's 1.
    for (const Case& each :
         {Case{"dM.", 2, 1, false, 2}, {"dMM", 3, 2, true, 3}, {"MMM..", 0, 0, false, 3}, {"MMM.Md", 2, 1, true, 3}}) {
        SCOPED_TRACE(each.history);
        const GameProgress& progress = History(each.history);
        EXPECT_EQ(GetWinStreakCurrentDaily(progress, Registry(), Now()).days, each.daily);
        EXPECT_EQ(GetWinStreakCurrentDaily(progress, Registry(), Now()).streakIsSafe, each.isSafe);
        EXPECT_EQ(GetWinStreakCurrentMedals(progress, Registry(), Now()).days, each.medals);
        EXPECT_EQ(GetWinStreakLongestDaily(progress, Registry(), Now()), each.longestDaily);
    }
}

TEST_F(StreakTests, ShieldsMendWhatTheyCanReach) {
    struct Case {
        std::string_view history;
        int shields;
        /// 0 when nothing is offered.
        int price;
        int dailyAfter;
        int medalsAfter;
    };
    // The price is the number of days to mend before today: "ddd.." has one, giving 3 + 1 = 4
    // days, and "dd......" has five, giving 2 + 5 = 7. "ddd...." needs three and is offered
    // nothing for 2 shields. In "MMd." the daily streak is whole, so the one shield turns the 'd'
    // into a medal day instead.
    for (const Case& each : {Case{"ddddd.", 5, 0},
                             {"d..", 5, 0},
                             {"ddd..", 0, 0},
                             {"ddd....", 2, 0},
                             {"ddd.......", 5, 0},
                             {"MMdd.", 5, 0},
                             {"ddd..", 1, 1, 4, 0},
                             {"dMM....", 3, 3, 6, 5},
                             {"MMd..", 2, 1, 4, 0},
                             {"MMd.", 1, 1, 3, 3},
                             {"dd......", 5, 5, 7, 0}}) {
        SCOPED_TRACE(each.history);
        GameProgress& progress = History(each.history);
        // Adding the difference brings the balance to exactly the case's number, whatever the
        // reset left.
        progress.AddShieldsExtra(each.shields - progress.GetShieldsCurrent());
        const auto repair = GetAffordableStreakRepair(progress, Registry(), Now());
        ASSERT_EQ(repair ? repair->streakDaysGap : 0, each.price);
        if (repair) {
            RestoreStreak(progress, TodayLevel(), repair->isMedal, repair->streakDaysGap);
            EXPECT_EQ(GetWinStreakCurrentDaily(progress, Registry(), Now()).days, each.dailyAfter);
            EXPECT_EQ(GetWinStreakCurrentMedals(progress, Registry(), Now()).days, each.medalsAfter);
            EXPECT_EQ(progress.GetShieldsCurrent(), each.shields - each.price);
        }
    }
}

TEST_F(StreakTests, ADeclinedOfferIsNotRepeatedUntilTheNextBreak) {
    GameProgress& progress = History("ddd..");
    EXPECT_TRUE(ShouldShowRestoreStreakPopup(progress, Registry(), Now()));
    progress.ignoreLostStreak = true;
    EXPECT_FALSE(ShouldShowRestoreStreakPopup(progress, Registry(), Now()));
    // Passing today's level as a daily one clears the refusal, so a later break can be offered
    // again.
    progress.OnLevelCompleted(TodayLevel().levelDate(), {.isDaily = true}, Registry(), Now());
    EXPECT_FALSE(progress.ignoreLostStreak);
}

TEST_F(StreakTests, MonthsAddUpTheirOwnDays) {
    // The 45 days run from 1 September to 15 October 2024, which is today. September holds 29 full
    // days and one of 6 stars, 29 * 10 + 6 = 296; October adds 14 * 10 for 436 in all. The
    // practice level's 10 stars enter neither sum.
    GameProgress& progress = History(std::string(29, 'M') + "d" + std::string(14, 'M') + ".");
    progress.GetPracticeLevelProgress(0).OnLevelCompletedDebug(10, 10, false, 1);
    const LevelPackDescription september = Registry().GetLevelPackDescription(1);
    const LevelPackDescription october = Registry().GetLevelPackDescription(2);

    EXPECT_EQ(GetCollectedStarsInMonth(progress, september.packDate()), 296);
    EXPECT_EQ(GetCollectedStarsTotal(progress), 436);
    EXPECT_EQ(GetMedalsEarnedTotal(progress), 43);
    EXPECT_TRUE(IsMonthCompleted(progress, september).isDailyPlay);
    EXPECT_FALSE(IsMonthCompleted(progress, september).isMedalPerfect);
    EXPECT_TRUE(IsDailyStatusMissed(progress, september, Now()).isMedalStatusMissed);
    EXPECT_FALSE(IsMonthCompleted(progress, october).isDailyPlay);
    EXPECT_FALSE(IsDailyStatusMissed(progress, october, Now()).isDailyStatusMissed);
    // A day later the unplayed 15 October is no longer today, and so counts as missed.
    SetDate({2024, 10, 16, 3});
    EXPECT_TRUE(IsDailyStatusMissed(progress, october, Now()).isDailyStatusMissed);
}

TEST_F(StreakTests, TheLongestMedalStreakUnlocksStarSkins) {
    // The values are out of order and hold a tie on purpose of the check: a run of ten reaches 3,
    // 7, 7 and 5, which makes four, but not 14. Id 3 is the place, counted from one, of the second
    // 7, though the lower 5 comes after it.
    Services::Get<WinStreakRewards>().starRewards = {
        {.streakValue = 3}, {.streakValue = 7}, {.streakValue = 7}, {.streakValue = 14}, {.streakValue = 5}};
    EXPECT_EQ(GetLatestUnlockedStarSkinId(History("MMdMM"), Services::Get<WinStreakRewards>(), Registry(), Now()), 0);
    const GameProgress& progress = History("MMMMMMMMMM..");
    EXPECT_EQ(GetUnlockedStarSkinsCount(progress, Services::Get<WinStreakRewards>(), Registry(), Now()), 4);
    EXPECT_EQ(GetLatestUnlockedStarSkinId(progress, Services::Get<WinStreakRewards>(), Registry(), Now()), 3);
}

}  // namespace
}  // namespace Tandwick
