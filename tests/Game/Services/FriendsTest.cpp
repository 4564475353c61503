/*
 * Fills simulated leaderboards with friends and strangers, syncs the friends services and checks
 * the boards they build and how long their caches hold. Score returns the player's id, which
 * Befriend takes, so one line can make a friend with a score. Boards are compared as a string of
 * places. Data comes in through a sync that must be finished first, and changes of date, friends
 * or service conditions between syncs test the caches.
 */
#include "Engine/Storage/Preferences.h"
#include "Game/Services/Friends/FriendRecommendService.h"
#include "Game/Services/Friends/FriendsEventService.h"
#include "Game/Services/Friends/FriendsExtensions.h"
#include "Game/Services/Friends/FriendsQuestService.h"
#include "Game/Services/Friends/IFriendsService.h"
#include "Support/BoardsTest.h"

namespace Tandwick {
namespace {

using FriendsExtensions::CreateLeaderboard;

class FriendsTest : public BoardsTest {
protected:
    /// "1 Ada, 2 me".
    static std::string Places(const std::vector<LeaderboardEntry>& board) {
        std::vector<std::string> rows;
        for (const LeaderboardEntry& row : board) {
            rows.push_back(
                fmt::format("{} {}", row.rank, row.playerId == Controller().PlayerId() ? "me" : row.playerHandle));
        }
        return fmt::format("{}", fmt::join(rows, ", "));
    }

    IFriendsService& m_friends = Services::Get<IFriendsService>();
    ILeaderboard& m_today = Boards().leaderboardTodayLevelCompleted();
    ILeaderboard& m_event = Boards().leaderboardEvent();
};

TEST_F(FriendsTest, TodaysBoardHasFriendsWithAnyScoreAndThePlayerAfterTheirEquals) {
    // Low has the smallest int and must still be listed, so that value cannot stand for having no
    // score. Equal ties with the player and is put first, with places 1 and 2 and not a shared
    // one. Stranger scored more than both but takes up no place, because ranks are counted among
    // friends.
    const int own = WinToday().leaderboardRawScore();
    Befriend(Score(m_today, "Low", std::numeric_limits<int>::min()));
    Befriend(Score(m_today, "Equal", own));
    Befriend(Score(m_event, "Absent", 64));
    Score(m_today, "Stranger", own + 1);

    Finish(m_friends.Sync());
    EXPECT_EQ(m_friends.list().size(), 3);
    EXPECT_EQ(Places(CreateLeaderboard(m_friends)), "1 Equal, 2 me, 3 Low");

    auto& eventFriends = Services::Get<FriendsEventService>();
    Finish(eventFriends.Sync());
    // The player has no score on the event board and so does not appear here.
    EXPECT_EQ(Places(CreateLeaderboard(eventFriends)), "1 Absent");
}

TEST_F(FriendsTest, TheCacheEndsWithANewFriendANewDayOrAFailure) {
    Finish(m_friends.Sync());
    EXPECT_EQ(m_friends.status(), ServiceStatus::Synced);
    Befriend(Score(m_today, "Ada", 5));
    EXPECT_EQ(m_friends.status(), ServiceStatus::None);

    Finish(m_friends.Sync());
    SetDate({2024, 10, 16, 2, 1});
    EXPECT_EQ(m_friends.status(), ServiceStatus::None);
    EXPECT_TRUE(m_friends.list().empty());

    Finish(m_friends.Sync());
    ServiceConditions::Get().Fail(PlatformService::Leaderboards, -7);
    // Two syncs started together share one fetch: the failure is logged once, not twice. The list
    // from before is cleared and not kept as stale data.
    Finish(WhenAll(m_friends.Sync(), m_friends.Sync()));
    EXPECT_EQ(m_friends.status(), ServiceStatus::Error);
    EXPECT_TRUE(m_friends.list().empty());
    EXPECT_EQ(CountLogged("[Friends] Failed to fetch friends results"), 1);
}

TEST_F(FriendsTest, TheQuestKeepsTwoPeriodsApartAndFallsBackOnTheProgressForThePlayer) {
    ILeaderboard& board = Boards().friendsQuestLeaderboard();
    Befriend(Score(board, "Ada", 4));
    Befriend(Score(board, "Idle", 0));
    Score(board, "Idle", 9, Orvane::Period::Previous);
    // The player has a row of 0 in the previous period and none in the current one. For the
    // current period the 6 elements in the progress are used, which puts the player ahead of Ada's
    // 4. Idle's 0 leaves them off the current board, while their 9 counts in the previous one.
    Score(board, Controller().GetPlayerProfile().handle, 0, Orvane::Period::Previous);
    Progress().eventData.current = {.eventId = 1};
    Progress().eventData.quest = {.badgeStageData = BadgeStageData{.elementCollectedByPlayer = 6}};

    auto& quest = Services::Get<FriendsQuestService>();
    Finish(WhenAll(quest.Sync(), quest.SyncPrevious()));
    EXPECT_EQ(Places(CreateLeaderboard(quest, false)), "1 me, 2 Ada");
    // The previous period can still be read after this call.
    quest.InvalidateCache();
    EXPECT_EQ(Places(CreateLeaderboard(quest, true)), "1 Idle, 2 me");
}

TEST_F(FriendsTest, RecommendationsGoRoundTheStrangersAndSurviveAnOutageInTheNextRun) {
    Crowd(m_event, 4, 1);
    Score(m_event, Controller().GetPlayerProfile().handle, 9);
    const std::vector friendIds{Score(m_event, "Friend", 9)};
    // The stored text is not valid JSON and is in place before the service exists. The sync below
    // has to work regardless.
    Preferences::SetString("FRIEND_RECOMMEND_CACHE", "{ torn");
    FriendRecommendService service;
    service.MarkFriendRequestSent(Score(m_event, "Asked", 9));
    Finish(service.Sync(1, m_event.name()));

    std::set<std::string> shown;
    // Four strangers are left once the player, Friend and Asked are taken out, though those three
    // have the highest scores. Asking for 3 at a time gives 3 and then the remaining 1, and the
    // set of names shows that none was offered twice.
    for (const int expected : {3, 1}) {
        const auto offered = service.GetRecommendations(1, friendIds, 3);
        EXPECT_EQ(offered.size(), expected);
        std::ranges::transform(offered, std::inserter(shown, shown.end()), &LeaderboardEntry::playerHandle);
    }
    EXPECT_EQ(shown, (std::set<std::string>{"Rival1", "Rival2", "Rival3", "Rival4"}));

    ServiceConditions::Get().Fail(PlatformService::Leaderboards, -7);
    // A new service object stands for the next run. With the boards down it can get its four names
    // only from what the first one stored. Nothing was stored for event 2, so that sync ends in an
    // error.
    FriendRecommendService nextRun;
    Finish(nextRun.Sync(1, m_event.name()));
    EXPECT_EQ(nextRun.GetRecommendations(1, friendIds, 9).size(), 4);
    Finish(nextRun.Sync(2, m_event.name()));
    EXPECT_EQ(nextRun.status(), ServiceStatus::Error);
}

TEST_F(FriendsTest, AFullCacheOfRecommendationsLastsSixHours) {
    Crowd(m_event, 500, 1);
    auto& service = Services::Get<FriendRecommendService>();
    Finish(service.Sync(1, m_event.name()));
    // The two times lie a minute either side of the limit, which puts the first sync at noon. A
    // sync served from the cache is done as soon as it returns; one that has to fetch is not.
    SetDate({2024, 10, 15, 17, 59});
    EXPECT_TRUE(service.Sync(1, m_event.name()).IsDone());
    SetDate({2024, 10, 15, 18, 1});
    EXPECT_FALSE(service.Sync(1, m_event.name()).IsDone());
}

}  // namespace
}  // namespace Tandwick
