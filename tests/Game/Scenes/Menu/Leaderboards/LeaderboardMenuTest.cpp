/*
 * Drives the leaderboard menu in a running scene: opens it on a tab, switches tabs through its
 * controller, closes it, then reads the analytics file for what the visit reported. The controller
 * is looked up among the scene roots, so one lookup tells both that the menu is up and that it has
 * gone. The report is read after closing, since the test expects the visit to be sent then.
 */
#include "Engine/Data/Files.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuController.h"
#include "Modules/Scenes/Scenes.h"
#include "Support/GameSceneTest.h"

namespace Tandwick {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class LeaderboardMenuTest : public GameSceneTest {
protected:
    LeaderboardMenuController& Open(LeaderboardMenuTab tab) {
        OpenLeaderboardMenu(tab, LeaderboardEventParams::FromResult());
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Screen()); }));
        RunFrame();
        return *Screen();
    }

    static Ref<LeaderboardMenuController> Screen() {
        for (const Ref<SceneObject>& root : SceneManager::Get().AllRoots()) {
            if (const Ref<LeaderboardMenuController> screen = root->Get<LeaderboardMenuController>()) {
                return screen;
            }
        }
        return {};
    }

    // Joins the lines that contain the text, and yields an empty string when none does. The search
    // is a plain substring match on raw JSON lines, so an event name is enough to pick out its
    // record.
    std::string Reported(std::string_view text) const {
        std::istringstream stream(ReadFile(DataFolder() / "analytics.jsonl"));
        std::string found;
        for (std::string line; std::getline(stream, line);) {
            if (line.find(text) != std::string::npos) {
                found += line + "\n";
            }
        }
        return found;
    }
};

TEST_F(LeaderboardMenuTest, ASwitchEndsOnTheLastTabAskedForAndTheVisitIsSentOnClosing) {
    LeaderboardMenuController& screen = Open(LeaderboardMenuTab::Friends);
    EXPECT_EQ(screen.currentTab(), LeaderboardMenuTab::Friends);

    // The second switch cuts the first short before the cover hides the list, so the league is never shown.
    screen.SwitchToAnimated(LeaderboardMenuTab::Weekly);
    RunFrame();
    screen.SwitchToAnimated(LeaderboardMenuTab::Streak);
    RunSeconds(1);
    EXPECT_EQ(screen.currentTab(), LeaderboardMenuTab::Streak);
    screen.SwitchToAnimated(LeaderboardMenuTab::Streak);
    RunSeconds(1);
    EXPECT_EQ(screen.currentTab(), LeaderboardMenuTab::Streak);

    screen.OnBackButtonPressed();
    ASSERT_TRUE(RunUntil([] { return !Screen(); }));
    RunFrames(3);
    EXPECT_THAT(Reported("Leaderboard_Daily"), HasSubstr("screenViewed"));
    // Weekly stays false because its switch was overtaken before the tab came up; Friends counts
    // from the opening and Streak from the second switch.
    EXPECT_THAT(Reported("leaderboardViewed"),
                AllOf(HasSubstr(R"("viewedDaily":false,"viewedWeekly":false,"viewedStreak":true,"viewedFriends":true)"),
                      HasSubstr(R"("sharedScore":false,"from":"result")")));
}

}  // namespace
}  // namespace Tandwick
