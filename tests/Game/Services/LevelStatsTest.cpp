/*
 * Checks how counts of players are turned into a difficulty rating and into what the level card
 * shows. SelectState reads the progress and also writes to it, remembering the stats it showed, so
 * the order of calls within a test matters. The loading functions supply the counts, and a failed
 * load is passed on as a flag for SelectState to handle.
 */
#include "Game/Services/LevelStats/LevelStats.h"

#include "Game/Services/LevelStats/DifficultyConfig.h"
#include "Support/BoardsTest.h"

namespace Tandwick {
namespace {

using namespace LevelStats;
using enum LevelDifficulty;
using enum GlobalStats::State;
using LevelStatsTest = BoardsTest;

TEST_F(LevelStatsTest, TheBoundsOfARatingAreInclusiveAndHalvesRoundToEven) {
    // Fewer than 10 launches or fewer than 2 players with all stars give no rating. Otherwise the
    // rounded percentage is held against 12, 30 and 50: 125 of 1000 is 12.5, rounds to 12 and is
    // still Extreme, while 126 is 12.6, rounds to 13 and is Hard.
    const DifficultyConfig config{10, 2, 50, 30, 12};
    for (const auto& [launched, allStars, rating] : {std::tuple(9, 9, Unknown),
                                                     {1000, 1, Unknown},
                                                     {1000, 125, Extreme},
                                                     {1000, 126, Hard},
                                                     {100, 30, Hard},
                                                     {100, 50, Medium},
                                                     {100, 51, Easy}}) {
        EXPECT_EQ(config.GetDifficulty(launched, allStars), rating) << allStars << " of " << launched;
    }
}

TEST_F(LevelStatsTest, APlayerWhoHasPassedSeesTheStatsOnlyWhenTheRatingHasChanged) {
    const LevelDescription level = TodayLevel();
    // The percentage stays between 1 and 99: 2 of 1000 is shown as 1, and 1000 of 1000 below as
    // 99.
    EXPECT_EQ(SelectState(Progress(), level, {1000, 2}), (GlobalStats{SomePlayersCompleted, 1, 0, Extreme}));
    Pass(0);
    EXPECT_EQ(SelectState(Progress(), level, {1000, 1000}), (GlobalStats{Changed, 99, 1, Easy}));
    // Easy was shown by the call before, so for a player who has passed there is nothing new to
    // tell.
    EXPECT_EQ(SelectState(Progress(), level, {1000, 900}).state, Hidden);
    // The pass does not count for the new league, so the stats are back. Once nobody has all
    // stars, the remembered stats are dropped as well.
    Progress().leagueLevel = 7;
    EXPECT_EQ(SelectState(Progress(), level, {1000, 900}).state, SomePlayersCompleted);
    EXPECT_EQ(SelectState(Progress(), level, {1000, 0}).state, NotCompleted);
    EXPECT_FALSE(Progress().savedGlobalStats);
}

TEST_F(LevelStatsTest, AFailedSyncKeepsWhatTheCardShowedLast) {
    const LevelDescription level = TodayLevel();
    const GlobalStats shown = SelectState(Progress(), level, {1000, 125});
    ASSERT_EQ(shown, (GlobalStats{SomePlayersCompleted, 12, 0, Extreme}));

    ServiceConditions::Get().Fail(PlatformService::Leaderboards, -7);
    const PlayerCounts failed = Finish(LoadTodayCounts());
    EXPECT_TRUE(failed.failed);
    // The failed counts must not overwrite the remembered 12 percent, or the second call would
    // have nothing to fall back on.
    EXPECT_EQ(SelectState(Progress(), level, failed), shown);
    EXPECT_EQ(SelectState(Progress(), level, failed), shown) << "and again on the next visit";
    ASSERT_TRUE(Progress().savedGlobalStats);
    EXPECT_EQ(Progress().savedGlobalStats->percentage, 12);

    Pass(0);
    EXPECT_EQ(SelectState(Progress(), level, failed).state, Hidden)
        << "a player who has passed sees the badges, as before";
    Progress().savedGlobalStats.reset();
    EXPECT_EQ(SelectState(Progress(), level, failed).state, NotCompleted);
}

TEST_F(LevelStatsTest, TheFirstMinutesOfADayAskNoBoard) {
    SetDate({2024, 10, 16, 2, 4});
    Crowd(Boards().leaderboardTodayLevelLaunched(), 5, 1);
    // At 02:04 the board already has 5 players but is not asked, so the count is 0. At 02:05 it
    // is, which puts that minute outside the quiet time.
    EXPECT_EQ(Finish(LoadCountsUnlessJustStarted(TodayLevel(), Progress(), Now())).launched, 0);
    SetDate({2024, 10, 16, 2, 5});
    EXPECT_EQ(Finish(LoadCountsUnlessJustStarted(TodayLevel(), Progress(), Now())).launched, 5);
}

}  // namespace
}  // namespace Tandwick
