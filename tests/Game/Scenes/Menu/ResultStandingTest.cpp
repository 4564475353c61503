/*
 * Fills test leaderboards, loads the friends and league rows of the result card from them, and
 * checks the objects switched on and the sentences written. Each row is spawned from inline JSON
 * whose widget refers to its children by name. Scores and failures have to be set up before
 * Load(), which runs frames until the widget is ready or reports an error.
 */
#include "Engine/Text/TextElement.h"
#include "Game/Scenes/Menu/ResultScreen/ResultScreenFriendsInfo.h"
#include "Game/Scenes/Menu/ResultScreen/ResultScreenLeagueInfo.h"
#include "Modules/Localization/Localization.h"
#include "Support/BoardsTest.h"

namespace Tandwick {
namespace {

using testing::HasSubstr;

class ResultStandingTest : public BoardsTest {
protected:
    // NoFriends starts inactive and Place active, so a row that finds nobody has to switch both.
    static SceneObject& FriendsRow() {
        return Spawn(R"({
          "ResultScreenFriendsInfo": {
            "noFriendsRoot": "NoFriends", "placeAmongFriendsRoot": "Place", "placeAmongFriendsText": "Place",
            "outlineMaterial": "TealOutline", "textSize": 54
          },
          "children": [
            { "name": "NoFriends", "active": false },
            { "name": "Place", "Text": {}, "LocalizedTextWithArguments": { "identifier": "RESULT_FRIENDS_PLACE" } }
          ]
        })");
    }

    static SceneObject& LeagueRow() {
        return Spawn(R"({
          "ResultScreenLeagueInfo": {
            "messageIdentifier": "RESULT_LEAGUE_STANDING", "leagueImage": "Icon", "message": "Label",
            "percentageOutlineMaterial": "PlumOutline", "percentageTextSize": 54
          },
          "children": [
            { "name": "Icon", "Image": {} },
            { "name": "Label", "Text": {}, "LocalizedTextWithArguments": {} }
          ]
        })");
    }

    /// Loads the row's widget and waits until it has an answer.
    template <class Widget>
    Widget& Load(SceneObject& row) {
        Widget& widget = *row.Get<Widget>();
        widget.Load(TodayLevel());
        // Waiting for either outcome lets the outage test use the same helper, as a failed widget
        // might never become ready.
        RunUntil([&] { return widget.IsReady() || widget.SomeErrorHappened(); });
        return widget;
    }

    static bool IsActive(SceneObject& row, std::string_view child) { return row.FindInChildren(child)->IsActive(); }
    static std::string TextOf(SceneObject& row, std::string_view child) {
        return row.FindInChildren(child)->Get<TextElement>()->text;
    }

    ILeaderboard& m_today = Boards().leaderboardTodayLevelCompleted();
};

TEST_F(ResultStandingTest, FriendsWithTodaysScoreGiveAPlaceAndOtherwiseANote) {
    SceneObject& alone = FriendsRow();
    // This friend has a score on the event board only, so on today's board the player still counts
    // as alone.
    Befriend(Score(Boards().leaderboardEvent(), "Idle", 3));
    EXPECT_EQ(Load<ResultScreenFriendsInfo>(alone).status, ServiceStatus::Synced);
    EXPECT_TRUE(IsActive(alone, "NoFriends"));
    EXPECT_FALSE(IsActive(alone, "Place"));

    const int own = WinToday().leaderboardRawScore();
    // Five points more than the player's own score puts the friend first and the player second,
    // hence #2 below.
    Befriend(Score(m_today, "Ahead", own + 5));
    SceneObject& second = FriendsRow();
    EXPECT_EQ(Load<ResultScreenFriendsInfo>(second).status, ServiceStatus::Synced);
    EXPECT_FALSE(IsActive(second, "NoFriends"));
    // The number is matched together with its closing tags, which proves that it sits inside the
    // styled part of the sentence.
    EXPECT_THAT(TextOf(second, "Place"), HasSubstr("#2</material></color></size></b>"));
    EXPECT_FALSE(Logged("player not found"));
}

TEST_F(ResultStandingTest, APlayerMissingFromTheirFriendsBoardGetsTheNoteAndALoggedError) {
    // Both friends have a score today but the player has not won, so the player is missing from
    // the list. The status stays Synced: the row falls back to the note and logs the problem
    // instead of failing.
    Befriend(Score(m_today, "Ada", 40));
    Befriend(Score(m_today, "Bo", 30));
    SceneObject& row = FriendsRow();
    EXPECT_EQ(Load<ResultScreenFriendsInfo>(row).status, ServiceStatus::Synced);
    EXPECT_TRUE(IsActive(row, "NoFriends"));
    EXPECT_TRUE(Logged("Unexpected situation: player not found in leaderboard"));
}

TEST_F(ResultStandingTest, AnOutageIsAnErrorForTheCard) {
    // The failure is set before either row loads, so the first request of each already meets it.
    ServiceConditions::Get().Fail(PlatformService::Leaderboards, -7);
    SceneObject& friends = FriendsRow();
    EXPECT_EQ(Load<ResultScreenFriendsInfo>(friends).status, ServiceStatus::Error);
    EXPECT_TRUE(Load<ResultScreenLeagueInfo>(LeagueRow()).SomeErrorHappened());
}

TEST_F(ResultStandingTest, TheLeagueSentenceHasThePercentageAndFollowsTheLanguage) {
    ILeaderboard& week = Boards().leaderboardCurrentWeek();
    // With 119 others on the weekly board and the player ahead of them, 1 of 120 is about 0.8
    // percent, and the sentence shows 1%.
    Crowd(week, 119, std::numeric_limits<int>::min() + 1000);
    WinToday();
    SceneObject& row = LeagueRow();
    auto& league = Load<ResultScreenLeagueInfo>(row);
    ASSERT_TRUE(league.IsReady());
    // The label is read only after an explicit UpdateView(), unlike the friends row, which is read
    // straight after loading.
    league.UpdateView();
    EXPECT_THAT(TextOf(row, "Label"), HasSubstr(">1%</material>"));
    EXPECT_THAT(TextOf(row, "Label"), HasSubstr("Paper League"));

    Localization::SetLanguage("Turkish");
    // One frame is enough for the new language, with no second load or UpdateView(); Turkish puts
    // the percent sign before the number.
    RunFrame();
    EXPECT_THAT(TextOf(row, "Label"), HasSubstr(">%1</material>"));
}

}  // namespace
}  // namespace Tandwick
