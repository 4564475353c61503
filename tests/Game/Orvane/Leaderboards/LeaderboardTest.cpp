/*
 * A board takes raw scores, sends them through the leaderboard interface and shares its loaded
 * standing among readers. The tests put a recording wrapper around the real interface, then drive
 * the board with simulated time, delays, outages and dates. What was submitted and how many loads
 * began show the board's decisions, while the standing read back shows their result. The board's
 * day turns at 02:00 on the test clock, not at midnight.
 */
#include "Game/Analytics/Telemetry.h"
#include "Game/Orvane/Api/OrvaneLeaderboardsApi.h"
#include "Game/Orvane/Leaderboards/LeaderboardsExtensions.h"
#include "Game/RateMeManager/RateMeManager.h"
#include "Game/Scenes/Gameplay/LevelReports.h"
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"
#include "Support/BoardsTest.h"

namespace Tandwick {
namespace {

constexpr int kOutage = static_cast<int>(ApiStatus::Network);

/// The platform's boards, with a record of the calls, and with faults in single requests.
struct WatchedApi final : ILeaderboardsApi {
    Task<ApiResult<std::vector<LeaderboardEntry>>> GetTopLeaderboardEntries(std::string name, int most,
                                                                            bool previous) override {
        // An unknown board name makes this one request fail inside the real interface, while the
        // other requests of the same load go through.
        return real.GetTopLeaderboardEntries(breakRows ? "Missing" : name, most, previous);
    }

    Task<ApiResult<LeaderboardEntry>> GetPlayerLeaderboardEntry(std::string name, bool previous) override {
        return real.GetPlayerLeaderboardEntry(breakOwnRow ? "Missing" : name, previous);
    }

    Task<ApiResult<LeaderboardInfo>> GetLeaderboardInfo(std::string name, bool previous) override {
        // One load asks for the board's info once, so this counter stands for whole loads,
        // repeated attempts included.
        ++loads;
        return real.GetLeaderboardInfo(name, previous);
    }

    Task<ApiResult<>> Submit(std::string statName, int value) override {
        // The value is recorded before the platform answers, so attempts that fail are in the list
        // as well.
        submitted.push_back(value);
        return real.Submit(statName, value);
    }

    OrvaneLeaderboardsApi real;
    std::vector<int> submitted;
    int loads = 0;
    bool breakRows = false;
    bool breakOwnRow = false;
};

class LeaderboardTest : public BoardsTest {
protected:
    ILeaderboard::Info Read() { return Finish(m_board.GetLeaderboardInfoTaskCached()); }

    void Report(int raw) {
        // Submitting does not wait for the platform. The half second lets the board send the score
        // before the test goes on.
        m_board.SubmitMetricRaw(raw);
        RunSeconds(0.5f);
    }

    // Members are initialised in the order of their declaration, so the wrapper is registered
    // before this fixture asks for the board. Keep the two in this order.
    WatchedApi& m_api = Services::Emplace<ILeaderboardsApi, WatchedApi>();
    LeaderboardLevel& m_board = Boards().leaderboardTodayLevelCompleted();
};

TEST_F(LeaderboardTest, ThePlatformKnowsEveryBoard) {
    for (ILeaderboard* board : Boards().All()) {
        board->SubmitMetricRaw(7);
        EXPECT_TRUE(Finish(LeaderboardsExtensions::SyncWithRetry(*board))) << board->name();
        EXPECT_EQ(board->service().info().self.score, 7) << board->name();
    }
}

TEST_F(LeaderboardTest, ReadersShareOneLoadThatOutlivesThemAndLastsUntilAMark) {
    Crowd(m_board, 120, 1);
    // The first reader gives up at once. The load it began must go on for the other two, which is
    // why the count below is one and not two.
    m_board.GetLeaderboardInfoTaskCached().Cancel();
    auto other = m_board.GetLeaderboardInfoTaskCached();
    const auto info = Read();
    EXPECT_EQ(info, Finish(std::move(other)));
    // The rows stop at 100 while the total counts the whole crowd of 120. The player has no score
    // yet, so their own row is invalid without this being an error.
    EXPECT_EQ(info.entries.size(), 100);
    EXPECT_EQ(info.totalPlayersCount, 120);
    EXPECT_FALSE(info.error || info.self.isValid());
    EXPECT_EQ(m_api.loads, 1);

    m_board.service().MarkToResync();
    Read();
    Read();
    EXPECT_EQ(m_api.loads, 2);
}

TEST_F(LeaderboardTest, OnlyTheBestOfTheWaitingScoresIsSentAndOnlyIfItBeatsTheOwnRow) {
    // The load is still under way when the three scores arrive, so they wait for it together and
    // the best, -300, goes out alone.
    auto loading = m_board.service().Sync();
    for (const int raw : {-900, -300, -500}) {
        m_board.SubmitMetricRaw(raw);
    }
    Finish(std::move(loading));
    // Equal to the own row, -300 is not sent again. Zero is a real score here and beats a negative
    // one.
    Report(-300);
    Report(0);
    EXPECT_EQ(m_api.submitted, (std::vector{-300, 0}));
}

TEST_F(LeaderboardTest, NothingIsSentInTheLastMinuteOrByAnUntrustedClock) {
    // Half a second after 1:58:58 the last minute has not begun, so 1 goes out; at 1:59:00 it has,
    // and 2 does not.
    SetDate({2024, 10, 16, 1, 58, 58});
    Report(1);
    SetDate({2024, 10, 16, 1, 59, 0});
    Report(2);
    SetDate({2024, 10, 16, 2, 0, 0});
    Report(3);
    Report(4);
    ProtectedTimeHelpers::Unprotected();
    Report(5);
    EXPECT_EQ(m_api.submitted, (std::vector{1, 4}));
}

TEST_F(LeaderboardTest, AScoreLostInAnOutageIsMadeUpForByTheNextRead) {
    const LeaderboardLevelScore score = WinToday(9);
    ServiceConditions::Get().Fail(PlatformService::Stats, kOutage);
    Report(score.leaderboardRawScore());
    // The single report led to three attempts, each recorded by the wrapper, before the board gave
    // up and showed an error.
    EXPECT_EQ(m_api.submitted.size(), 3);
    EXPECT_TRUE(m_board.service().IsError() && m_board.service().info().error);

    ServiceConditions::Get().Restore(PlatformService::Stats);
    // Past midnight, but still the same level.
    SetDate({2024, 10, 16, 1});
    // Nobody reports the score again: the read itself finds the win in the player's progress and
    // submits it. At 01:00 the level of the 15th is still the current one.
    EXPECT_EQ(Read().self.score, score.leaderboardRawScore());
    // The win had nine stars, so the read of the board for all stars must not enter it there.
    EXPECT_EQ(
        Finish(Boards().leaderboardTodayLevelCompletedAllStars().GetLeaderboardInfoTaskCached()).totalPlayersCount, 0);
}

TEST_F(LeaderboardTest, AFailureOfAnyOfTheThreeRequestsIsAnErrorAndNotAnEmptyBoard) {
    for (bool* fault : {&m_api.breakRows, &m_api.breakOwnRow}) {
        // The second round needs a board without the first round's error and a counter at zero.
        // Three loads are the attempts that the retry makes before it returns false.
        m_board.Reset();
        m_api.loads = 0;
        *fault = true;
        EXPECT_FALSE(Finish(LeaderboardsExtensions::SyncWithRetry(m_board)));
        EXPECT_TRUE(m_board.service().info().error);
        EXPECT_EQ(m_api.loads, 3);
        *fault = false;
    }
}

TEST_F(LeaderboardTest, YesterdaysStandingNeitherShowsNorBlocksTodaysScore) {
    Report(900);
    EXPECT_EQ(Finish(m_board.GetLeaderboardInfoTaskCachedPrevious()).totalPlayersCount, 0);

    SetDate({2024, 10, 16, 2, 1});
    EXPECT_TRUE(m_board.service().IsUnsynced());
    EXPECT_TRUE(m_board.service().info().entries.empty());
    EXPECT_EQ(Finish(m_board.GetLeaderboardInfoTaskCachedPrevious()).self.score, 900);
    // 100 is below yesterday's 900. It is sent because the own row to beat is today's, which is
    // still empty.
    Report(100);
    EXPECT_EQ(OwnScoreOn(m_board), 100);
}

TEST_F(LeaderboardTest, ALoadThatStraddlesTheTurnOfTheDayIsRepeated) {
    SetDate({2024, 10, 16, 1, 59, 59});
    Crowd(m_board, 3, 1);
    // The load starts at 1:59:59 and is answered two seconds later, after the turn. Keeping that
    // answer would show the crowd of three from the old day; the repeated load finds the new board
    // empty.
    ServiceConditions::Get().SetDelay(PlatformService::Leaderboards, 2);
    EXPECT_EQ(Read().totalPlayersCount, 0);
    EXPECT_TRUE(m_board.synced());
}

TEST_F(LeaderboardTest, AChangeOfPlayerDropsWhatWasQueuedAndReleasesTheReaders) {
    ServiceConditions::Get().SetDelay(PlatformService::Leaderboards, 5);
    auto reader = m_board.GetLeaderboardInfoTaskCached();
    m_board.SubmitMetricRaw(500);
    auto& platform = Orvane::EmbeddedPlatform::Get();
    platform.SwitchPlayer(platform.profiles().Add("Sibling", Orvane::ProfileStore::Kind::Local).playerId);

    // One second is far less than the delay of five, so the reader is released by the cancellation
    // and not by an answer.
    RunSeconds(1);
    EXPECT_TRUE(reader.IsDone());
    EXPECT_TRUE(Logged("[LBs] Sync was cancelled"));
    EXPECT_TRUE(m_board.service().IsUnsynced());
    Read();
    // The 500 belonged to the former player. Sending it after the switch would credit it to the
    // sibling.
    EXPECT_TRUE(m_api.submitted.empty());
}

TEST_F(LeaderboardTest, AnEventThatIsOverDoesNotScoreOnTheNextOnesBoards) {
    // The event ended at 02:00 on the 15th, before the test's present. Its result of 20 stars is
    // still in the progress but no longer counts for the board.
    Progress().eventData.current = {
        .eventId = 1, .bestLevelSequenceResult{.stars = 20, .totalTime = 50}, .endDate{2024, 10, 15, 2}};
    ILeaderboard& board = Boards().leaderboardEvent();
    EXPECT_FALSE(Finish(board.GetLeaderboardInfoTaskCached()).self.isValid());

    Progress().eventData.current->endDate = {2024, 10, 16, 2};
    EXPECT_EQ(Finish(board.GetLeaderboardInfoTaskCached()).self.score, 20 | 29000 << 6);
}

TEST_F(LeaderboardTest, AWinReachesFiveBoardsAndAScoreTooLargeToPackIsSkipped) {
    GameSceneSettings settings;
    settings.level = TodayLevel();
    const int points = WinToday().finalScore();
    // This is a reference into the progress, so the change of stars further down reaches the
    // second report.
    LevelScoreRecord& best = Progress().GetLevelProgress(settings.level.levelDate()).bestScore;
    RateMeManager rateMe({});
    const LevelReports reports(Services::Get<Analytics>(), Services::Get<Telemetry>(), Boards(),
                               Services::Get<ILeaguesService>(), rateMe, nullptr);
    reports.ReportLevelCompletedToLeaderboards(Progress(), Registry(), Now(), settings, best, 10);
    RunSeconds(1);
    const int raw = LeaderboardLevelScore::EncodeRawScore(points, 12, 1);
    EXPECT_EQ(OwnScoreOn(m_board), raw);
    EXPECT_EQ(OwnScoreOn(Boards().leaderboardTodayLevelCompletedAllStars()), raw);
    EXPECT_EQ(OwnScoreOn(Boards().leaderboardTodayLevelLaunched()), points);
    // The week's score keeps its days in the last three digits. 15 October 2024 is a Tuesday, the
    // second day of the week, hence the second bit.
    EXPECT_EQ(OwnScoreOn(Boards().leaderboardCurrentWeek()), points * 1000 + 0b10);
    EXPECT_EQ(OwnScoreOn(Boards().leaderboardTodayStreak()), LeaderboardStreakScore::EncodeRawScore(1, 1, 0));

    // Forty stars push the final score past the 14 bits it has in the packed value. The second
    // report logs this and leaves the row of the first win in place.
    best.starsCollected = 40;
    reports.ReportLevelCompletedToLeaderboards(Progress(), Registry(), Now(), settings, best, 10);
    EXPECT_EQ(Read().self.score, raw);
    EXPECT_TRUE(Logged("cannot be packed"));
}

}  // namespace
}  // namespace Tandwick
