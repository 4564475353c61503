/*
 * Checks the weekly league cycle: when a season turns, when its result is due, how last week's
 * board decides it and which rewards a promotion unlocks. The tests set up the saved progress and
 * the boards, call the services and read the progress back. The joined season is the state they
 * share: a result is due only while it names the season just before the current one. Rewards
 * change when they are asked to unlock, not at the promotion itself.
 */
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Game/Services/Leagues/LeagueRewardsService.h"
#include "Game/Services/Leagues/LeaguesExtensions.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"
#include "Support/BoardsTest.h"

namespace Tandwick {
namespace {

using namespace LeaguesExtensions;

class LeaguesTest : public BoardsTest {
protected:
    // This is not a pure query. When no result is due it can move the joined season on to the
    // current one, so a test has to set that season again before it asks anew.
    static bool IsPopupDue() {
        return ThinkAndDecideIfShouldShowLeaguesPopup(Progress(), Services::Get<ProtectedTime>());
    }
    LeagueSeasonResult LastSeason() { return Finish(m_leagues.ProcessLastSeason()).result; }

    ILeaguesService& m_leagues = Services::Get<ILeaguesService>();
    LeagueRewardsService& m_rewards = Services::Get<LeagueRewardsService>();
    ILeaderboard& m_week = Boards().leaderboardCurrentWeek();
};

TEST_F(LeaguesTest, SeasonsTurnOnMondayAtTwo) {
    // Season 1 starts on Monday, 1 January 2024, at two. From there to 2 June 2025 at two are 518
    // days or 74 full weeks, so season 75 begins at that moment and an hour earlier it is still
    // 74.
    EXPECT_EQ(GetSeasonId({2024, 1, 8, 1, 59, 59}), 1);
    EXPECT_EQ(GetSeasonId({2025, 6, 2, 1}), 74);
    EXPECT_EQ(GetSeasonId({2025, 6, 2, 2}), 75);
    EXPECT_EQ(GetNextSeasonStartDate({2024, 1, 14, 23}), DateTime(2024, 1, 15, 2));
    EXPECT_EQ(GetNextSeasonStartDate({2024, 1, 15, 1}), DateTime(2024, 1, 15, 2));
    // At the very moment of a turn the next start is a week away, not now.
    EXPECT_EQ(GetNextSeasonStartDate({2024, 1, 15, 2}), DateTime(2024, 1, 22, 2));
}

// Counted from a Tuesday, 1 day ago is Monday of this season, 2 to 8 days ago are last season's
// Sunday back to its Monday, and 9 is the season before. A due result leaves the joined season
// alone, since it still has to be settled; otherwise the player is moved to the current one.
TEST_F(LeaguesTest, OnlyLastSeasonsOwnSevenDaysEarnAResult) {
    const int season = GetSeasonId(DateTime::UtcNow());
    // Today is a Tuesday.
    for (const auto& [daysAgo, isDue] : {std::pair(1, false), {2, true}, {8, true}, {9, false}}) {
        Progress().levels.clear();
        Progress().joinedLeagueSeason = season - 1;
        Pass(daysAgo);
        EXPECT_EQ(IsPopupDue(), isDue) << daysAgo;
        EXPECT_EQ(Progress().joinedLeagueSeason, isDue ? season - 1 : season);
    }
    Pass(2);
    // There is a pass in last season now, so only the joined season can rule the result out. Even
    // one ahead of the current season is set back.
    for (const int joined : {0, season - 2, season + 1}) {
        Progress().joinedLeagueSeason = joined;
        EXPECT_FALSE(IsPopupDue());
        EXPECT_EQ(Progress().joinedLeagueSeason, season);
    }
}

// Testers set the joined season back to see the season-end screen again, within the minute of its last opening.
TEST_F(LeaguesTest, AForgottenPopupIsDueAtOnce) {
    Pass(2);
    m_leagues.SetSeasonToPrevious();
    OnLeaguesPopupOpened();
    ForgetLeaguesPopupOpened();
    EXPECT_TRUE(IsPopupDue());
}

TEST_F(LeaguesTest, AResultWaitsOutARecentPopupAndAnUntrustedClock) {
    Pass(2);
    m_leagues.SetSeasonToPrevious();
    const int joined = Progress().joinedLeagueSeason;
    OnLeaguesPopupOpened();
    EXPECT_FALSE(IsPopupDue());
    RunSeconds(61);
    EXPECT_TRUE(IsPopupDue());

    // With the clock no longer protected the date jumps months ahead. Neither joining nor
    // promoting may act on it, or a changed clock would skip the pending season.
    ProtectedTimeHelpers::Unprotected();
    SetDate({2025, 3, 3});
    EXPECT_FALSE(IsPopupDue());
    m_leagues.EnsureJoinedCurrentSeason();
    m_leagues.TryPromote();
    EXPECT_EQ(Progress().joinedLeagueSeason, joined);
}

TEST_F(LeaguesTest, LastWeeksBoardDecidesTheSeason) {
    constexpr auto kLastWeek = Orvane::Period::Previous;
    Progress().leagueLevel = m_leagues.MaxLeagueLevel();
    EXPECT_EQ(LastSeason(), LeagueSeasonResult::NotPresentedInSeason);
    Score(m_week, Controller().GetPlayerProfile().handle, 1000, kLastWeek);
    EXPECT_EQ(LastSeason(), LeagueSeasonResult::NotEnoughPlayers);
    // Nine rivals below and one above make the player second, which passes in the top league. One
    // more above makes them third, and that does not.
    Crowd(m_week, 9, 1, kLastWeek);
    Crowd(m_week, 1, 2000, kLastWeek);
    EXPECT_EQ(LastSeason(), LeagueSeasonResult::Passed);
    Crowd(m_week, 1, 3000, kLastWeek);
    EXPECT_EQ(LastSeason(), LeagueSeasonResult::NotPassed);

    // A failure limited to 2 is ridden out and the result still arrives. Without a limit it ends
    // in Error, which also shows that the result is not remembered from the calls before.
    ServiceConditions::Get().Fail(PlatformService::Leaderboards, -7, 2);
    EXPECT_EQ(LastSeason(), LeagueSeasonResult::NotPassed);
    ServiceConditions::Get().Fail(PlatformService::Leaderboards, -7);
    EXPECT_EQ(LastSeason(), LeagueSeasonResult::Error);
}

TEST_F(LeaguesTest, APromotionChangesTheBoardAndEarnsTheOldLeaguesTrace) {
    Crowd(m_week, 3, 1);
    EXPECT_EQ(Finish(m_week.GetLeaderboardInfoTaskCached()).totalPlayersCount, 3);
    EXPECT_FALSE(m_leagues.TryDemote());
    m_rewards.UnlockAvailableRewards();
    EXPECT_FALSE(m_rewards.attention());

    ASSERT_TRUE(m_leagues.TryPromote());
    // The same reference now answers for the new league's board, so the count of 3 cached above
    // must not come back.
    EXPECT_EQ(Finish(m_week.GetLeaderboardInfoTaskCached()).totalPlayersCount, 0);
    m_rewards.UnlockAvailableRewards();
    EXPECT_TRUE(m_rewards.attention());
    const auto rewards = m_rewards.GetRewards();
    m_rewards.Equip(rewards[0].id);
    EXPECT_EQ(m_rewards.StateOf("default"), TraceRewardState::NotEquipped);
    EXPECT_EQ(m_rewards.StateOf(rewards[0].id), TraceRewardState::Equipped);
    EXPECT_EQ(m_rewards.StateOf(rewards[1].id), TraceRewardState::Locked);

    m_rewards.MarkSeen();
    // Only a newly unlocked reward calls for attention; those already seen do not raise it again.
    m_rewards.UnlockAvailableRewards();
    EXPECT_FALSE(m_rewards.attention());
}

TEST_F(LeaguesTest, TheLastTraceTakesASeasonWonInTheTopLeague) {
    while (m_leagues.TryPromote()) {
    }
    const LeagueReward last = m_rewards.GetRewards().back();
    ASSERT_EQ(last.leagueLevelRequired, m_leagues.CurrentLeagueLevel());
    m_rewards.UnlockAvailableRewards();
    EXPECT_EQ(m_rewards.StateOf(last.id), TraceRewardState::Locked);

    // No promotion leads out of the top league, so a won season unlocks this trace instead.
    // Committing the same season twice must record it once.
    m_leagues.CommitSeasonCompletion(true);
    m_leagues.CommitSeasonCompletion(true);
    m_rewards.UnlockAvailableRewards();
    EXPECT_EQ(m_rewards.StateOf(last.id), TraceRewardState::NotEquipped);
    EXPECT_EQ(Progress().completedLeagueSeasons.size(), 1);
}

}  // namespace
}  // namespace Tandwick
