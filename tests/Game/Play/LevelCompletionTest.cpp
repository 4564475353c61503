/*
 * Records finished levels into a GameProgress and checks both the outcome handed back and what
 * stays in the progress. Calendar wins go through one progress and one set of bonuses, so a win is
 * judged against those before it. Tutorial lessons each start from a fresh progress with a preset
 * count.
 */
#include "Game/Play/LevelCompletion.h"

#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

class LevelCompletionTest : public PlayerTest {};

TEST_F(LevelCompletionTest, AWinTellsWhatItChangedForItsCallerToReport) {
    struct Case {
        const char* name;
        /// 0 for today's level, 1 for yesterday's.
        int daysAgo;
        // The last two numbers add up to the stars the score reports: 6 and 4 make the 10 of the
        // second case.
        StarTally stars;
        bool isFirstCompletion;
        bool improvedResult;
        bool dailyStreakGrew;
        int shieldsReceived;
        /// Of today's level; 0 when the try is scored for no board.
        int currentStars;
        int bestStars;
    };
    // The order counts, as the second case needs the first one's win already recorded: 10 stars
    // then beat 6, while the streak and the shield have been given.
    const Case cases[] = {
        {"a first win of today's level", 0, {10, 0, 6}, true, false, true, 1, 6, 6},
        {"a better one, whose day gave its shield already", 0, {10, 6, 4}, false, true, false, 0, 10, 10},
        {"yesterday's level, won late", 1, {10, 0, 10}, true, false, false, 0, 0, 0},
    };
    GameProgress progress;
    const LevelDescription today = TodayLevel();
    const LevelDescription levels[] = {today, *today.TryGetPreviousLevel()};
    // The bonus is keyed by today's date, so the multiplier is 2 for today's level and stays 1 for
    // yesterday's.
    DailyBonuses bonuses(DailyBonusesConfig{
        .fixedBonuses = {{.dateTime = today.levelDate().ToString("dd.MM.yyyy"), .value = 2, .shieldsValue = 1}}});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const LevelCompletion::PlayedLevel played{.day = levels[each.daysAgo].levelDate(),
                                                  .isTodaysTry = each.daysAgo == 0};
        const LevelCompletion::CalendarOutcome result =
            LevelCompletion::RecordCalendarLevel(progress, bonuses, Registry(), Now(), played, each.stars, 30.0f);
        EXPECT_EQ(result.isFirstCompletion, each.isFirstCompletion);
        EXPECT_EQ(result.outcome.improvedResult, each.improvedResult);
        EXPECT_EQ(result.dailyStreakGrew, each.dailyStreakGrew);
        EXPECT_EQ(result.shieldsReceived, each.shieldsReceived);
        EXPECT_EQ(result.bonusMultiplier, each.daysAgo == 0 ? 2 : 1);
        EXPECT_EQ(result.score.starsCollected, each.stars.collected());
        EXPECT_EQ(result.outcome.todayLevelCurrentScore.starsCollected, each.currentStars);
        EXPECT_EQ(result.outcome.todayLevelBestScore.starsCollected, each.bestStars);
        // Yesterday's late win still completes its level, although it leaves the board scores at
        // 0.
        EXPECT_TRUE(progress.GetLevelProgress(played.day).any.completed);
    }
}

TEST(LevelCompletionTutorialTest, APassedLessonRaisesTheCountAndTheLastMarksThemAll) {
    struct Case {
        int before;
        int played;
        int after;
    };
    constexpr int kLessons = 3;
    // Lessons count from 0, so lesson 2 is the last of three. Replaying lesson 0 lowers neither a
    // count of 2 nor the mark for a finished tutorial.
    for (const auto& each : {Case{0, 0, 1}, Case{1, 1, 2}, Case{2, 0, 2}, Case{2, 2, GameProgress::kAllLevelsCompleted},
                             Case{GameProgress::kAllLevelsCompleted, 0, GameProgress::kAllLevelsCompleted}}) {
        SCOPED_TRACE(testing::Message() << each.before << " then lesson " << each.played);
        GameProgress progress;
        progress.tutorialLevelsCompleted = each.before;
        LevelCompletion::RecordTutorial(progress, kLessons, each.played);
        EXPECT_EQ(progress.tutorialLevelsCompleted, each.after);
    }
}

}  // namespace
}  // namespace Tandwick
