/*
 * Each kind of score packs several parts into one int that the platform can sort, with the most
 * important part in the highest bits. The tests pin the exact bit layouts and limits, since a
 * changed layout would misread scores already on the boards. The rest covers how scores are
 * gathered from progress and how rows are ranked and filtered.
 */
#include "Game/Orvane/Leaderboards/AllLeaderboardsStorageData.h"
#include "Game/Orvane/Leaderboards/LeaderboardsExtensions.h"
#include "Support/BoardsTest.h"

namespace Tandwick {
namespace {

using ScoresTest = BoardsTest;
using Level = LeaderboardLevelScore;
using Streak = LeaderboardStreakScore;
using Weekly = LeaderboardWeeklyScore;
using Event = LeaderboardEventScore;

TEST_F(ScoresTest, LevelScoresKeepTheirOrderAcrossTheSignBit) {
    const int raw = Level{3, 12.34f, 2, true, 3}.leaderboardRawScore();
    // The score takes the 14 bits from 18 up, hundredths of a second the 14 bits from 4, and the
    // league three bits from 1. Flipping the top bit makes signed comparison agree with the
    // unsigned order, so an empty score becomes the smallest int.
    EXPECT_EQ(raw, static_cast<int>((11216u << 18 | 1234u << 4 | 3u << 1) ^ 0x80000000u));
    const auto [score, duration, league] = Level::DecodeRawScore(raw);
    EXPECT_EQ(std::tuple(score, duration, league), std::tuple(11216, 12.34f, 3));

    EXPECT_EQ(Level().leaderboardRawScore(), std::numeric_limits<int>::min());
    // 8192 << 18 is exactly the sign bit, which the flip turns into 0. Scores up to 8191 are
    // therefore negative and larger ones are not.
    EXPECT_LT(Level::EncodeRawScore(8191, 160, 7), 0);
    EXPECT_EQ(Level::EncodeRawScore(8192, 0, 0), 0);
    EXPECT_EQ(Level::GetScoreLimit().finalScore(), 16000);
    // 200 seconds do not fit in 14 bits of hundredths, so the time stops at 16383, or 163.83
    // seconds.
    EXPECT_EQ(Level::ExtractTime(Level::EncodeRawScore(1, 200, 0)), 163.83f);
}

TEST_F(ScoresTest, TheOtherKindsHaveFixedLayouts) {
    const Streak streak{.regular = 12, .medal = 5, .leagueLevel = 2};
    // The top part is the sum 12 + 5 = 17, with the medal streak and league below it. Decoding
    // gets the regular streak back as 17 - 5.
    EXPECT_EQ(streak.leaderboardRawScore(), std::numeric_limits<int>::min() + (17 << 19 | 5 << 8 | 2 << 5));
    EXPECT_EQ(Streak::DecodeRawScore(streak.leaderboardRawScore()), streak);

    // Seven days of 16000 points make 112000, times 1000, plus 127 for seven day bits. A value
    // such as 5000 has points but no day, so it is not valid.
    EXPECT_EQ(Weekly::GetScoreLimit().leaderboardRawScore(), 112'000'127);
    EXPECT_EQ(Weekly::DecodeRawScore(23'000'005), (Weekly{5, 23000}));
    EXPECT_FALSE(Weekly::DecodeRawScore(5000).isValid());

    EXPECT_EQ(Event::EncodeRawScore(95.5f, 17, 500), 17 | 22950 << 6);
    EXPECT_EQ(Event::ExtractTime(17 | 22950 << 6), 95.5f);
    // The stars have the six lowest bits and are capped at 40, so 45 come out as 40.
    EXPECT_EQ(Event::EncodeRawScore(300, 45, 500), 40 | 20000 << 6);
    EXPECT_EQ(Event::EncodeRawScore(0.1f, 40, 1100), 40 | 65535 << 6);
}

TEST_F(ScoresTest, WhatDoesNotFitIsRefused) {
    // 16384 is the first score that needs a fifteenth bit, and league 8 the first that needs a
    // fourth.
    EXPECT_THROW(Level::EncodeRawScore(16384, 1, 0), std::out_of_range);
    EXPECT_THROW(Level::EncodeRawScore(1, -0.01f, 0), std::out_of_range);
    EXPECT_THROW(Level::EncodeRawScore(1, 1, 8), std::out_of_range);
    EXPECT_THROW(Streak::EncodeRawScore(2048, 0, 0), std::out_of_range);
    EXPECT_THROW(Streak::EncodeRawScore(2000, 2096, 0), std::out_of_range);
    // These add up to 4095, while the refused 2000 and 2096 add up to 4096.
    EXPECT_NO_THROW(Streak::EncodeRawScore(2047, 2048, 7));
    EXPECT_THROW(Event::EncodeRawScore(0.05f, 1, 500), std::out_of_range);
}

TEST_F(ScoresTest, AWeekRunsFromMondaysLevelToTheTurnOfTheNextMonday) {
    int sum = 0;
    // The 13th is a Sunday and belongs to the week before, so its score stays out of the sum.
    // Monday the 14th, Wednesday the 16th and Sunday the 20th set bits 0, 2 and 6.
    for (const int day : {13, 14, 16, 20}) {
        SetDate({2024, 10, day, 12});
        const int score = WinToday().finalScore();
        sum += day > 13 ? score : 0;
    }
    SetDate({2024, 10, 21, 1, 30});
    EXPECT_EQ(Weekly::CreateFromProgress(Progress(), TodayLevel()), (Weekly{0b1000101, sum}));
    SetDate({2024, 10, 21, 2, 30});
    EXPECT_TRUE(Weekly::CreateFromProgress(Progress(), TodayLevel()).isEmpty());
    // 81 days lie between the first level, of 1 August, and the level of 21 October.
    EXPECT_EQ(Streak::GetScoreLimit(Registry(), TodayLevel()).regular, 81 + 2);
}

TEST_F(ScoresTest, ThePercentileRoundsHalvesToEvenAndAvoidsTheEnds) {
    // 5 of 200 is 2.5 percent and gives 2, while 7 of 200 is 3.5 and gives 4. A lone player gets
    // 100, but the last of a thousand gets 99 and the first gets 1 instead of 0.
    for (const auto& [rank, players, percent] :
         {std::tuple(1, 1, 100), {1, 1000, 1}, {1000, 1000, 99}, {5, 200, 2}, {7, 200, 4}}) {
        EXPECT_EQ((ILeaderboard::Info{.self{.rank = rank}, .totalPlayersCount = players}).progressPercentage(),
                  percent);
    }
}

TEST_F(ScoresTest, TheEventFilterSparesThePlayerAndNeedsACrowdForTheMedian) {
    const int limit = Event::GetScoreLimit().leaderboardRawScore();
    std::vector<LeaderboardEntry> rows{{"me", "Me", 4'000'000}, {"cheat", "Cheat", limit + 1}, {"fast", "Fast", limit}};
    rows.resize(99, {"honest", "Honest", Event::EncodeRawScore(60, 30, 500)});

    auto kept = LeaderboardsExtensions::FilterCheatersAway(rows, "me");
    // With 99 rows just the one above the fixed limit goes, and places are counted after its
    // removal, so the fast row is second.
    ASSERT_EQ(kept.size(), 98);
    EXPECT_EQ(kept[1], (LeaderboardEntry{"fast", "Fast", limit, 2, 2}));

    // The hundredth row is enough for the median to be used, and the fast row now falls to it
    // although it is within the fixed limit.
    rows.push_back(rows.back());
    kept = LeaderboardsExtensions::FilterCheatersAway(rows, "me");
    EXPECT_EQ(kept[0].playerId, "me");
    EXPECT_EQ(kept[1].playerId, "honest");
}

TEST_F(ScoresTest, TheStoredRecordReadsBack) {
    // The text stops inside the record of "A", because the writer may add further fields there.
    // The three braces added for reading close what is left open.
    const std::string stored = R"("leaderboards":{"A":{"bestScore":{"attempts":3})";
    const std::string json = ToJson(FromJson<AllLeaderboardsStorageData>("{" + stored + "}}}"));
    EXPECT_NE(json.find(stored), std::string::npos) << json;
}

}  // namespace
}  // namespace Tandwick
