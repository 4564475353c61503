/*
 * Pins down how a player's record scores tries, counts shields and hints, and survives being
 * stored and read again. Most tests feed completed tries into a fresh GameProgress and read totals
 * that are worked out from its levels plus an adjustment, so the checks compare sums rather than
 * single fields. Limits get special care: counts are clamped or saturate, and the amount that did
 * not fit must not reappear later. The stored JSON is compared as text, key order included.
 */
#include <limits>

#include "Game/GameProgress/GameProgress.h"

#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

using testing::HasSubstr;
using testing::Not;

class GameProgressTest : public PlayerTest {
protected:
    // Ten stars are the full count, and only then is the last value true. The time is fixed at 20
    // seconds, so scores depend on stars and attempts alone.
    static CompletedTry Try(int stars, bool isDaily = true, int multiplier = 1) {
        return {stars, 10, isDaily, multiplier, stars, 20.0f, stars == 10};
    }

    // Taken from the level that is current on the test clock, so that tries made as daily ones
    // belong to their own day.
    const DateTime today = TodayLevel().levelDate();
    GameProgress progress;
};

TEST(LevelScoreRecordTest, ScoresStarsTimeAndCrown) {
    // A star gives 500, each second under 60 gives 100, and a crown gives 5000 less 50 for each
    // attempt after the first: 3 attempts give 4900, 150 give nothing rather than a negative
    // amount. Halves go to the even number, so 5962.5 becomes 5962 and 5987.5 becomes 5988. With 0
    // attempts the time earns nothing, but a crown still counts in full.
    const std::pair<LevelScoreRecord, int> cases[] = {
        {{10, 12.5f, 1, true}, 14750},
        {{0, 12.345f, 1}, 4766},
        {{0, 0.375f, 1}, 5962},
        {{0, 0.125f, 1}, 5988},
        {{0, 59.995f, 1}, 0},
        {{0, 61.0f, 0, true}, 5000},
        {{0, 61.0f, 3, true}, 4900},
        {{1, 61.0f, 150, true}, 500},
        {{0, 0.05f, 0}, 0},
        {{0, 0.05f, 1}, 5995},
        // Counts that only a damaged record holds saturate instead of overflowing.
        {{std::numeric_limits<int>::min(), 1.0f, 1}, 0},
        {{std::numeric_limits<int>::max(), 0.0f, 1, true}, std::numeric_limits<int>::max()}};
    for (const auto& [record, score] : cases) {
        EXPECT_EQ(record.finalScore(), score) << ToJson(record);
    }
}

TEST_F(GameProgressTest, HasAFixedStoredForm) {
    progress.Initialize(6);
    // Only started, so this record shows what is written for a level without a result: empty "any"
    // and "daily", and no best score.
    progress.GetPracticeLevelProgress(7).OnLevelStarted();
    progress.OnLevelCompleted({2024, 6, 3}, Try(10), Registry(), Now());
    // Derived values are written too: 10 * 500 + (60 - 20) * 100 + 5000 gives the 14000. The
    // version appears under two keys, but only "m_progressVersion" is read back; a record holding
    // just "progressVersion" comes back as version 0.
    EXPECT_EQ(ToJson(progress),
              R"({"levels":{"2024_06_03":{)"
              R"("any":{"completed":true,"starsTotal":10,"starsCollected":10,"maxStarsCollectedOneTry":10},)"
              R"("daily":{"completed":true,"starsTotal":10,"starsCollected":10,"maxStarsCollectedOneTry":10},)"
              R"("starsCollectedIds":[],"bestScore":{"starsCollected":10,"completionTime":20,"attempts":1,)"
              R"("crownEarned":true,"scoreStars":5000,"scoreTime":4000,"scoreAttempts":5000,"finalScore":14000},)"
              R"("attemptsTotal":1,"attemptsBeforeTenStars":1,"attemptsBeforeTenStarsOneTry":1,"successfulAttempts":1,)"
              R"("dailyIsBest":true,"consideredAsDailyStreak":true,"consideredAsMedalStreak":true},)"
              R"("PR_07":{"any":{},"daily":{},"starsCollectedIds":[],)"
              R"("attemptsTotal":1,"attemptsBeforeTenStars":1,"attemptsBeforeTenStarsOneTry":1}},)"
              R"("m_progressVersion":6,"glumphSkinName":"","glumphSeatSkinName":"","glumphAccessorySkin":"",)"
              R"("candySkinName":"","ropeSkinName":"","hookSkinName":"","traceSkinId":"","unlockedTraceSkins":[],)"
              R"("completedLeagueSeasons":[],"wonLeagueLevels":[],"eventData":{},"freeHintTooltipShown":[],)"
              R"("freeHintsCountTotal":5,"progressVersion":6})");
}

TEST_F(GameProgressTest, ZerosReadBackWhereTheyAreNotTheInitialValue) {
    // These fields start out as something other than zero or false. A writer that left zeros out
    // would have the reader bring the initial values back.
    progress.amIAwesome = false;
    progress.starSkinId = 0;
    progress.rememberedLevelPackIndex = 0;
    progress.eventData.eraseOnlyUserData = false;
    MissionData& mission = progress.eventData.mission.emplace();
    mission.previousMissionId = EventMissionTypeId::EVENT_MISSION_ALL_STARS;
    mission.missionPoolByRank.emplace()[EventRankTypeId::Gold] = {{.goalValue = 3}};

    const std::string json = ToJson(progress);
    const auto copy = FromJson<GameProgress>(json);
    EXPECT_FALSE(copy.amIAwesome);
    EXPECT_EQ(copy.starSkinId, 0);
    EXPECT_EQ(copy.rememberedLevelPackIndex, 0);
    EXPECT_FALSE(copy.eventData.eraseOnlyUserData);
    EXPECT_THAT(json, HasSubstr(R"({"missionPoolByRank":{"Gold":[{"goalValue":3}]},"previousMissionId":0})"));
    EXPECT_EQ(ToJson(copy), json);
    EXPECT_EQ(FromJson<GameProgress>(R"({"progressVersion":4,"unknown":1})").progressVersion(), 0);
}

TEST_F(GameProgressTest, KeepsTheBestResultAndCountsAttemptsUntilTheyStopMattering) {
    LevelRecord& level = progress.GetLevelProgress(today);
    // The first try earns 7 * (3 - 1) = 14 bonus stars and the weaker second one none. Ten stars
    // are reached off the day at the third attempt, so the fourth raises attemptsTotal but not the
    // attempts of the best score. The daily best stays 7, which costs the level its medal.
    for (const CompletedTry& result : {Try(7, true, 3), Try(4, true, 3), Try(10, false), Try(10, false)}) {
        level.OnLevelStarted();
        progress.OnLevelCompleted(today, result, Registry(), Now());
    }
    EXPECT_EQ(level.daily.starsCollected, 7);
    EXPECT_EQ(level.any.starsCollected, 10);
    EXPECT_EQ(level.bonusStars, 14);
    EXPECT_EQ(level.attemptsTotal, 4);
    EXPECT_EQ(level.bestScore.attempts, 3);
    EXPECT_FALSE(level.dailyIsBest());
    EXPECT_FALSE(level.consideredAsMedalStreak());
}

TEST_F(GameProgressTest, OnlyAFirstCompletionOnTheDayEarnsItsBonusAndWhatDoesNotFitBecomesStars) {
    // Starting from 2 shields and 5 hints, only the middle call pays out: the first was not made
    // on its day and the third repeats a completed level. That gives 4 and 7.
    progress.OnLevelCompleted(today.AddDays(-2), Try(5, false), Registry(), Now(), 2, 2);
    progress.OnLevelCompleted(today.AddDays(-1), Try(5), Registry(), Now(), 2, 2);
    progress.OnLevelCompleted(today.AddDays(-1), Try(6), Registry(), Now(), 3, 3);
    EXPECT_EQ(progress.GetShieldsCurrent(), 4);
    EXPECT_EQ(progress.GetHintsCurrent(), 7);

    // One of the 2 shields fits under the maximum of 5; the other turns into 10 bonus stars.
    progress.OnLevelCompleted(today, Try(5), Registry(), Now(), 2, 0);
    EXPECT_EQ(progress.GetLevelProgress(today).shieldsAcquired, 1);
    EXPECT_EQ(progress.GetLevelProgress(today).bonusStars, 10);
    EXPECT_EQ(FromJson<GameProgress>(ToJson(progress)).GetShieldsCurrent(), 5);
}

TEST_F(GameProgressTest, AClampedCountLeavesNoDebtAndNoCredit) {
    // Only 2 shields are there to take, and only those 2 go on record. Had the full -3 been kept,
    // the shield earned next would leave 0 instead of 1. Likewise 9 more add just 4, and taking
    // one away afterwards really lowers the count.
    EXPECT_EQ(progress.AddShieldsExtra(-3), -2);
    progress.OnLevelCompleted(today, Try(5), Registry(), Now(), 1, 0);
    progress.RecalculateShieldsAmount();
    EXPECT_EQ(progress.GetShieldsCurrent(), 1);
    EXPECT_EQ(progress.AddShieldsExtra(9), 4);
    EXPECT_EQ(progress.AddShieldsExtra(-1), -1);
}

// A cloud save written elsewhere may hold any count; sums of them saturate rather than wrap round. The shields of a
// day are held to the most there can be as they are read.
TEST_F(GameProgressTest, HugeStoredCountsSumWithoutWrappingRound) {
    constexpr int kMost = std::numeric_limits<int>::max();
    GameProgress huge = FromJson<GameProgress>(fmt::format(
        R"({{"levels":{{"2024_08_01":{{"shieldsAcquired":{0},"hintsAcquired":{0}}},"2024_08_02":{{"shieldsAcquired":{0},)"
        R"("hintsAcquired":{0}}}}},"m_shieldsAdjustment":{0}}})",
        kMost));
    // Each day is held to the maximum first, hence twice that value. Hints have no such ceiling,
    // so their sum stops at the largest int.
    EXPECT_EQ(huge.CalculateTotalShieldsGained(), 2 * GameProgress::kShieldsMax);
    EXPECT_EQ(huge.CalculateTotalHintsGained(), kMost);
    EXPECT_EQ(huge.GetShieldsCurrent(), GameProgress::kShieldsMax);
    EXPECT_EQ(huge.GetHintsCurrent(), kMost);
    EXPECT_EQ(huge.AddShieldsExtra(kMost), 0);
    EXPECT_EQ(huge.GetShieldsCurrent(), GameProgress::kShieldsMax);
}

TEST_F(GameProgressTest, HintsAreFreeUntilFiveWereOffered) {
    LevelRecord& level = progress.GetLevelProgress(today);
    // A hint is forced from the third attempt on, and no longer once the level has used one.
    EXPECT_FALSE(progress.ShouldForceHintUsageInThisAttempt(level, 2));
    EXPECT_TRUE(progress.ShouldForceHintUsageInThisAttempt(level, 3));
    level.hintUsed = level.hintUsedForFree = true;
    EXPECT_FALSE(progress.ShouldForceHintUsageInThisAttempt(level, 50));
    // This hint was not free, so it alone is paid for: 5 - 1 = 4, with today's free one left out.
    progress.GetLevelProgress(today.AddDays(-1)).hintUsed = true;
    EXPECT_EQ(progress.GetHintsCurrent(), 4);

    for (int day = 0; day < 5; ++day) {
        EXPECT_TRUE(progress.IsInfiniteHintsModeActive());
        progress.OnFreeHintsTooltipShown(today.AddDays(day));
        // The second call on a day must not count. If it did, five offers would be reached on the
        // third day and the check at the top of the loop would fail on the fourth.
        progress.OnFreeHintsTooltipShown(today.AddDays(day));
    }
    EXPECT_FALSE(progress.ShouldForceHintUsageInThisAttempt({}, 3));
    // The end of the free phase is remembered apart from this list, so emptying it does not bring
    // the phase back. Only the tutorial reset below does, and the hint already paid for stays
    // spent.
    progress.freeHintTooltipShown.clear();
    EXPECT_FALSE(progress.IsInfiniteHintsModeActive());

    progress.ResetTutorial();
    EXPECT_TRUE(progress.IsInfiniteHintsModeActive());
    EXPECT_EQ(progress.CalculateTotalHintsSpent(), 1);
}

// The phase ends for good where the progress changes, so that asking leaves the record as it was: the free hints
// stay spent once the levels that spent them are dropped.
TEST_F(GameProgressTest, AskingWhetherHintsAreFreeChangesNothing) {
    // Filled directly, past OnFreeHintsTooltipShown, so nothing has recorded the end of the phase
    // yet. The question has to be answered from the list without writing that down.
    progress.freeHintTooltipShown.assign(progress.freeHintsCountTotal(), "seen");
    const std::string before = ToJson(progress);
    EXPECT_FALSE(progress.IsInfiniteHintsModeActive());
    EXPECT_EQ(ToJson(progress), before);

    GameProgress spent;
    for (int day = 0; day < spent.freeHintsCountTotal(); ++day) {
        LevelRecord& level = spent.GetLevelProgress(today.AddDays(-day));
        level.hintUsed = level.hintUsedForFree = true;
    }
    // Must run before Reset: it records that the free hints are used up while the levels proving
    // it still exist.
    spent.RecalculateHintsAmount();
    spent.Reset();
    EXPECT_FALSE(spent.IsInfiniteHintsModeActive());
}

TEST(GameOptionsTest, VolumesAreClampedAndFullOnesNotStored) {
    GameOptions options;
    options.SetMusicVolume(1.5f);
    options.SetSoundVolume(-0.5f);
    // A full volume is left out and read back as full, whereas 0 has to be written to survive.
    EXPECT_THAT(ToJson(options), Not(HasSubstr("music")));
    const auto copy = FromJson<GameOptions>(ToJson(options));
    EXPECT_EQ(copy.musicVolume(), 1.0f);
    EXPECT_EQ(copy.soundVolume(), 0.0f);
}

}  // namespace
}  // namespace Tandwick
