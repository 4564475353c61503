/*
 * Writes a made-up history of daily wins into the player's progress and checks what the statistics
 * button and screen make of it. SetHistory() has to come before the button is spawned or the
 * screen is opened. Button tests then compare the visible badges as one string, while the strip
 * test follows the scroll position over time.
 */
#include "Engine/Text/Text.h"
#include "Engine/Ui/Controls/ScrollView.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Menu/Statistics/StatisticsButtonIndicator.h"
#include "Game/Scenes/Menu/Statistics/StatisticsMenuController.h"
#include "Game/Scenes/Menu/Statistics/WinStreakIndicator.h"
#include "Game/Scenes/Menu/Widgets/ScrollContainerExtensions.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/ServiceLocator/Services.h"
#include "Support/GameSceneTest.h"

namespace Tandwick {
namespace {

class StatisticsTest : public GameSceneTest {
protected:
    /// The stars won on each day up to today; a negative number is a day not played.
    static void SetHistory(const std::vector<int>& stars) {
        // The start lies one day before the first entry because the loop steps forward first. With
        // four entries it is four days ago, so the entries cover three days ago up to today.
        DateTime day = Today().level.levelDate().AddDays(-static_cast<double>(stars.size()));
        for (const int count : stars) {
            day = day.AddDays(1);
            // Clearing first removes what an earlier history left on that day; a negative number
            // leaves it cleared.
            Progress().GetLevelProgress(day).Reset();
            if (count >= 0) {
                Progress().GetLevelProgress(day).OnLevelCompletedDebug(count, 10, true, 1);
            }
        }
    }

    /// The statistics button, set up as the screen that shows it does.
    static SceneObject& SpawnButton() {
        SceneObject& button = Spawn(R"({"template": "Statistics/Button"})");
        button.GetInChildren<StatisticsButtonIndicator>()->Init(
            Services::Get<PlayerProgress>(), Services::Get<LevelPackRegistry>(), Services::Get<ProtectedTime>());
        return button;
    }

    /// The look and the number of each badge on show.
    static std::string BadgesOf(const SceneObject& button) {
        std::string badges;
        for (const Ref<Text>& text : button.GetAllInChildren<Text>()) {
            badges += fmt::format("{} {};", text->Object().Parent()->Name(), text->text);
        }
        return badges;
    }

    SceneObject& OpenScreen() {
        Scenes::SwitchTo<StatisticsMenuController>();
        RunUntil([] { return SceneManager::Get().ActiveScene().Name() == StatisticsMenuController::kSceneName; });
        RunFrame();
        for (const Ref<SceneObject>& root : SceneManager::Get().AllRoots()) {
            if (root->Get<StatisticsMenuController>()) {
                return *root;
            }
        }
        // Throwing ends the test here, since there is no object to return a reference to.
        throw std::logic_error("The screen did not open");
    }
};

TEST_F(StatisticsTest, TheButtonShowsAtMostTwoBadges) {
    // A badge is strong when today already counts and weak when the streak only reaches yesterday.
    // In {-1, 5, 10, 5} three days are played including today, giving DailyStrong 3, while the
    // only 10 was yesterday, giving MedalWeak 1.
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{-1, -1, -1, -1}, ""},
        {{-1, -1, 5, 5}, "DailyStrong 2;"},
        {{-1, 10, 10, -1}, "MedalWeak 2;"},
        {{-1, 5, 10, 5}, "DailyStrong 3;MedalWeak 1;"},
        {{5, 10, 10, 10}, "MedalStrong 3;"},  // with the badge of a new star
    };
    for (const auto& [history, badges] : cases) {
        SetHistory(history);
        SceneObject& button = SpawnButton();
        RunFrame();
        EXPECT_EQ(BadgesOf(button), badges);
        // Removed before the next history is written, so one button exists at a time.
        button.Destroy();
    }
}

TEST_F(StatisticsTest, ABadgeWeakensWhenTheDayTurns) {
    SetHistory({5});
    const SceneObject& button = SpawnButton();
    RunFrame();
    Clocks().Advance(24 * 60 * 60);
    // Init() is not called again: a little over two seconds must be enough for the button to
    // notice the new day. Yesterday's win still counts as 1, but today is not played yet.
    RunSeconds(2.1f);
    EXPECT_EQ(BadgesOf(button), "DailyWeak 1;");
}

TEST_F(StatisticsTest, TheStripGlidesToTheLastUnlockedStarUnlessItIsHeld) {
    // The parentheses make fourteen days of 10 stars; braces would make two days, of 14 and 10.
    SetHistory(std::vector(14, 10));
    const Ref<ScrollView> strip = OpenScreen().GetInChildren<ScrollView>();
    EXPECT_FALSE(WinStreakIndicator::shouldShake());
    RunSeconds(2.0f);
    EXPECT_NEAR(strip->content->AnchoredPosition().x, -750.0f, 1.0f);

    // Content as wide as the viewport leaves nothing to scroll, and the position must still come
    // out as exactly 0.
    strip->content->SetWidth(strip->Viewport().Size().x);
    ScrollToX(*strip, 0.0f);
    EXPECT_EQ(strip->content->AnchoredPosition().x, 0.0f);

    // Going back to a level leaves the screen, so the next OpenScreen() opens a new one whose
    // glide starts over.
    Play(Today());
    const Ref<ScrollView> held = OpenScreen().GetInChildren<ScrollView>();
    // The drag comes in while the glide is still under way. Two seconds later the strip is short
    // of -200, far from the -750 it reaches when left alone.
    RunSeconds(0.8f);
    Drag(MiddleOf(held->Object()), MiddleOf(held->Object()) - Vec2(60.0f, 0.0f), 3);
    RunSeconds(2.0f);
    EXPECT_GT(held->content->AnchoredPosition().x, -200.0f);
}

}  // namespace
}  // namespace Tandwick
