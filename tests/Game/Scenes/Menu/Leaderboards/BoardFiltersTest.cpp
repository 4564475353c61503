#include "Game/Orvane/Leaderboards/Scores/ILeaderboardScore.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardLevelScore.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardStreakScore.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardWeeklyScore.h"
#include "Game/Scenes/Menu/Leaderboards/DailyLeaderboardFiltering.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentDaily.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentStreak.h"
#include "Game/Scenes/Menu/Leagues/LeaderboardMenuContentLeagues.h"
#include "Support/BoardsTest.h"

namespace Tandwick {
namespace {

constexpr std::string_view kMe = "me";

class BoardFiltersTest : public BoardsTest {
protected:
    /// A board of `totalPlayers` whose rows hold these raw scores, best first, with the player's row where `ownRow` is.
    static LeaderboardStanding Board(const std::vector<std::int64_t>& scores, int totalPlayers, int ownRow = -1) {
        LeaderboardStanding info{.totalPlayersCount = totalPlayers};
        for (int row = 0; row < static_cast<int>(scores.size()); ++row) {
            const std::string id = row == ownRow ? std::string(kMe) : fmt::format("rival{}", row);
            info.entries.push_back({id, id, scores[row], row + 1, row + 1});
        }
        if (ownRow >= 0) {
            info.self = info.entries[ownRow];
        }
        return info;
    }

    static std::vector<std::string> Kept(const LeaderboardStanding& filtered) {
        std::vector<std::string> ids;
        for (const LeaderboardEntry& entry : filtered.entries) {
            EXPECT_EQ(entry.rank, static_cast<int>(ids.size()) + 1);
            EXPECT_EQ(entry.position, entry.rank);
            ids.push_back(entry.playerId);
        }
        return ids;
    }

    static std::int64_t Level(int score, float seconds) {
        return LeaderboardLevelScore::EncodeRawScore(score, seconds, 1);
    }
    static std::int64_t Streaks(int both, int league = 0) {
        return LeaderboardStreakScore::EncodeRawScore(both, both, league);
    }
    static std::int64_t Week(int score, int mask) { return LeaderboardWeeklyScore::EncodeRawScore(score, mask); }
    static PlayerProgress& Player() { return Services::Get<PlayerProgress>(); }
};

TEST_F(BoardFiltersTest, TodaysBoardDropsImpossibleScoresAndTimesAndNumbersTheRestAgain) {
    const std::int64_t limit = LeaderboardLevelScore::GetScoreLimit().leaderboardRawScore();
    // Too few players for the median: only a missing time and a score above the limit go. An honest score below
    // 8192 has a negative raw value and stays.
    const LeaderboardStanding small = Board({limit + 1, Level(9000, 20.0f), Level(100, 0.0f), Level(8000, 30.0f)}, 99);
    ASSERT_LT(Level(8000, 30.0f), 0);
    EXPECT_EQ(Kept(LeaderboardMenuContentDaily::FilterCheatersAway(small, Player())),
              (std::vector<std::string>{"rival1", "rival3"}));

    // Ten times from 10 s down to 1 s on a board of 100: the median is the fifth longest, and half of it the least.
    std::vector<std::int64_t> scores;
    for (int row = 0; row < 10; ++row) {
        scores.push_back(Level(12000 - row, static_cast<float>(10 - row)));
    }
    const LeaderboardStanding board = Board(scores, 100);
    EXPECT_EQ(DailyLeaderboardFiltering::TryGetMedianCompletionTime(board), 6.0f);
    EXPECT_EQ(Kept(LeaderboardMenuContentDaily::FilterCheatersAway(board, Player())).size(), 8u);

    // With a single row half of it is none, so even a time of 0 stays.
    EXPECT_EQ(Kept(LeaderboardMenuContentDaily::FilterCheatersAway(Board({Level(5000, 0.0f)}, 100), Player())).size(),
              1u);
}

TEST_F(BoardFiltersTest, ThePlayersOwnRowStaysWhateverItHoldsAndAnImpossibleOneIsRememberedOnce) {
    const std::int64_t limit = LeaderboardLevelScore::GetScoreLimit().leaderboardRawScore();
    const LeaderboardStanding board = Board({Level(9000, 0.0f), limit + 5, Level(8000, 20.0f)}, 3, 1);
    ASSERT_TRUE(Progress().amIAwesome);
    const LeaderboardStanding filtered = LeaderboardMenuContentDaily::FilterCheatersAway(board, Player());
    EXPECT_EQ(Kept(filtered), (std::vector<std::string>{std::string(kMe), "rival2"}));
    EXPECT_EQ(filtered.self.rank, 1);
    EXPECT_FALSE(Progress().amIAwesome);
    EXPECT_EQ(board.entries.size(), 3u) << "the board given is left as it was";
}

TEST_F(BoardFiltersTest, AStreakAsLongAsTheCalendarAllowsIsTooLong) {
    const LeaderboardStreakScore limit = LeaderboardStreakScore::GetScoreLimit(Registry(), TodayLevel());
    const std::int64_t atLimit = Streaks(limit.regular);
    const LeaderboardStanding board =
        Board({atLimit, Streaks(limit.regular - 1), atLimit + (1 << 19), Streaks(3)}, 4, 2);
    EXPECT_EQ(Kept(LeaderboardMenuContentStreak::FilterCheatersAway(board, Registry(), TodayLevel(), Player())),
              (std::vector<std::string>{"rival1", std::string(kMe), "rival3"}));
    EXPECT_FALSE(Progress().amIAwesome);
}

TEST_F(BoardFiltersTest, AStreakWhoseFieldsBreakThePackingIsHidden) {
    // Below the limit as whole numbers, but no streaks pack so: a medal streak of 2047 in a total of 0, which would
    // read as a daily streak of -2047, and a bit that the packing leaves clear.
    const std::int64_t medalAboveTotal = Reinterpret::UIntAsInt(2047u << 8);
    const std::int64_t strayBit = Streaks(3) + 1;
    const LeaderboardStanding board = Board({medalAboveTotal, strayBit, Streaks(2), medalAboveTotal}, 4, 3);
    EXPECT_EQ(Kept(LeaderboardMenuContentStreak::FilterCheatersAway(board, Registry(), TodayLevel(), Player())),
              (std::vector<std::string>{"rival2", std::string(kMe)}));
    EXPECT_FALSE(LeaderboardStreakScore::IsWellFormed(std::int64_t{1} << 40));
    EXPECT_TRUE(LeaderboardStreakScore::IsWellFormed(LeaderboardStreakScore::EncodeRawScore(5, 12, 2)));
}

TEST_F(BoardFiltersTest, AWeekCannotHoldMoreDaysOrPointsThanItHasHad) {
    const int dayLimit = LeaderboardLevelScore::GetScoreLimit().finalScore();
    const int wednesday = 3;
    const LeaderboardStanding board =
        Board({Week(3 * dayLimit + 1, 7), Week(30000, 15), Week(3 * dayLimit, 7), Week(2000, 1), Week(1000, 15)}, 5, 4);
    ASSERT_FALSE(Progress().isAnomalous);
    const LeaderboardStanding filtered = LeaderboardMenuContentLeagues::FilterAnomaliesAway(board, wednesday, Player());
    EXPECT_EQ(Kept(filtered), (std::vector<std::string>{"rival2", "rival3", std::string(kMe)}));
    EXPECT_EQ(filtered.self.rank, 3);
    EXPECT_TRUE(Progress().isAnomalous);
    EXPECT_TRUE(Progress().amIAwesome);
}

TEST_F(BoardFiltersTest, TheWeekOfTheBoardTurnsAtTwoOnMonday) {
    const std::pair<DateTime, int> cases[] = {
        {{2026, 12, 28, 1, 59}, 7},
        {{2026, 12, 28, 3}, 1},
        {{2026, 12, 23, 12}, 3},
    };
    for (const auto& [now, weekday] : cases) {
        SetDate(now);
        EXPECT_EQ(LeaderboardMenuContentLeagues::BoardWeekday(Now()), weekday) << now.ToIso8601();
    }
}

}  // namespace
}  // namespace Tandwick
