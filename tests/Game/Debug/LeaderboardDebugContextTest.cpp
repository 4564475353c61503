/*
 * Checks the debug contexts that describe a simulated leaderboard request: their default settings,
 * the raw scores they draw for opponents and cheaters, and the week mask helpers of their menu.
 * Raw scores are plain integers in which a better result is a larger number, so the kinds can be
 * compared in the same way. The generators have fixed seeds, so a failing draw comes back on the
 * next run.
 */
#include "Game/Debug/Screens/LeaderboardDebugContext.h"

#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Game/Debug/Screens/LeaderboardDebugContextDebugMenu.h"

namespace Tandwick {
namespace {

// A template, so that one list of defaults holds for every kind of context. A context needs these
// field names and a score that offers isEmpty().
template <class Context>
void ExpectNewSettings(const Context& context) {
    EXPECT_EQ(context.requestDelay, 2000);
    EXPECT_FALSE(context.forceFailRequest);
    EXPECT_FALSE(context.limitOpponentsCount);
    EXPECT_EQ(context.totalOpponentsCount, 100);
    EXPECT_EQ(context.cheatersCount, 0);
    EXPECT_TRUE(context.myScoreSubmitted);
    EXPECT_EQ(context.myPlace, 25);
    EXPECT_FALSE(context.cheaterMyself);
    EXPECT_TRUE(context.leaderboardScore.isEmpty());
}

TEST(LeaderboardDebugContextTest, ANewContextOfEveryKindHoldsTheDefaultRequest) {
    ExpectNewSettings(LeaderboardDebugContextIntScore{});
    ExpectNewSettings(LeaderboardDebugContextLevelScore{});
    ExpectNewSettings(LeaderboardDebugContextStreak{});
    ExpectNewSettings(LeaderboardDebugContextWeekly{});
}

TEST(LeaderboardDebugContextTest, DaysCompletedAreTheFirstDaysOfTheWeek) {
    using namespace LeaderboardDebugContextDebugMenu;
    EXPECT_EQ(FirstDaysMask(1), 1);
    EXPECT_EQ(FirstDaysMask(3), 7);
    // The mask has one bit per day, with the first day lowest: three days give 0b111, which is 7,
    // and a full week gives 127.
    EXPECT_EQ(FirstDaysMask(7), 127);
    EXPECT_EQ(DaysCompleted(127), 7);
    // Days are counted wherever they fall: bits 0, 4 and 6 are set, so the answer is 3 although
    // the days are not consecutive.
    EXPECT_EQ(DaysCompleted(0b1010001), 3);
}

TEST(LeaderboardDebugContextTest, TheFinalScoreOfAFastCrownedWinIsShown) {
    LeaderboardDebugContextLevelScore context;
    context.leaderboardScore = {.starsCollected = 10, .completionTime = 5.0f, .attempts = 1, .crownEarned = true};
    EXPECT_EQ(context.leaderboardScore.humanReadableScore(), 15500);
}

/// Draws from the middle of each kind's honest range rank as asked, and a cheat ranks above the honest limit.
TEST(LeaderboardDebugContextTest, DrawnScoresRankAsAskedAndCheatsBeyondHonestPlay) {
    RandomGenerator random(7);
    const LeaderboardDebugContextIntScore intContext;
    const LeaderboardDebugContextLevelScore levelContext;
    const LeaderboardDebugContextStreak streakContext;
    const LeaderboardDebugContextWeekly weeklyContext;
    struct Case {
        const char* kind;
        // Takes a raw score and whether to beat it, and returns a drawn raw score. It hides the
        // type of the context, so one loop can serve all four kinds.
        std::function<int(int, bool)> draw;
        // Lies inside the honest range, so that there is room for both a better and a worse draw.
        int middle;
        // The raw score that a cheat has to exceed. Level and weekly scores supply their own
        // limit, while those for int and streak are written out in the table.
        int honestLimit;
        int cheat;
    };
    const int levelLimit = LeaderboardLevelScore::GetScoreLimit().leaderboardRawScore();
    const int weekLimit = LeaderboardWeeklyScore::GetScoreLimit().leaderboardRawScore();
    // The draw functions capture the generator by reference and share it, so adding or moving a
    // case changes the numbers drawn for the cases after it.
    const Case cases[] = {
        {"int", [&](int raw, bool better) { return intContext.GenerateBetterOrWorseScoreRaw(raw, better, random); }, 50,
         1000, intContext.GenerateCheaterScoreRaw()},
        {"level", [&](int raw, bool better) { return levelContext.GenerateBetterOrWorseScoreRaw(raw, better, random); },
         LeaderboardLevelScore::EncodeRawScore(8000, 30.0f, 2), levelLimit, levelContext.GenerateCheaterScoreRaw()},
        {"streak",
         [&](int raw, bool better) { return streakContext.GenerateBetterOrWorseScoreRaw(raw, better, random); },
         LeaderboardStreakScore::EncodeRawScore(3, 10, 1), LeaderboardStreakScore::EncodeRawScore(400, 400, 7),
         streakContext.GenerateCheaterScoreRaw()},
        {"weekly",
         [&](int raw, bool better) { return weeklyContext.GenerateBetterOrWorseScoreRaw(raw, better, random); },
         LeaderboardWeeklyScore::EncodeRawScore(40000, 31), weekLimit, weeklyContext.GenerateCheaterScoreRaw()},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.kind);
        for (int i = 0; i < 20; ++i) {
            // Both comparisons are strict: a draw equal to the middle score would be neither
            // better nor worse.
            EXPECT_GT(each.draw(each.middle, true), each.middle);
            EXPECT_LT(each.draw(each.middle, false), each.middle);
        }
        EXPECT_GT(each.cheat, each.honestLimit);
    }
}

TEST(LeaderboardDebugContextTest, NothingRanksBelowAnEmptyScore) {
    RandomGenerator random(3);
    const LeaderboardDebugContextWeekly weekly;
    const int empty = LeaderboardWeeklyScore{}.leaderboardRawScore();
    // Nothing lies below an empty score, so asking for a worse one gives the same score back
    // instead of a smaller or negative number. The int kind does the same at 0.
    EXPECT_EQ(weekly.GenerateBetterOrWorseScoreRaw(empty, false, random), empty);
    EXPECT_EQ(LeaderboardDebugContextIntScore{}.GenerateBetterOrWorseScoreRaw(0, false, random), 0);
}

}  // namespace
}  // namespace Tandwick
