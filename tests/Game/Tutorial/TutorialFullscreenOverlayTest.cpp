/*
 * Checks tutorial overlays that turn a tap into a press of the control their step is about.
 * Screens are built from JSON, simulated fingers tap on them, and listeners record what was
 * pressed. A sequence goes through its overlays in the order of its message list and moves on when
 * the current step has had a tap that it accepts. The second test drives a single overlay without
 * a sequence.
 */
#include "Game/Tutorial/TutorialFullscreenOverlay.h"

#include "Engine/Ui/Controls/Button.h"
#include "Game/Scenes/Gameplay/Visuals/Buttons/InGameButton.h"
#include "Game/Tutorial/TutorialFullscreenOverlaySequence.h"
#include "Support/Fingers.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using testing::ElementsAre;

using TutorialFullscreenOverlayTest = WithFingers<GameTest>;

TEST_F(TutorialFullscreenOverlayTest, EachStepWaitsForItsTapAndPressesTheControlThatWasMeant) {
    SceneObject& screen = Spawn(R"({
        "template": "Ui/Screen",
        "TutorialFullscreenOverlaySequence": { "tutorialMessages": ["Strict", "Choice", "Lenient"] },
        "children": [
            { "name": "Far", "template": "Ui/IconButton", "position": [300, 600] },
            { "name": "Left", "template": "Ui/IconButton", "position": [-80, 0] },
            { "name": "Right", "template": "Ui/IconButton", "position": [80, 0] },
            { "name": "Strict", "template": "Tutorial/Overlay",
              "TutorialFullscreenOverlay": { "pressButton": "Far", "allowOnlyCentralClicks": true } },
            { "name": "Choice", "template": "Tutorial/Overlay",
              "TutorialFullscreenOverlay": { "alternativePressButtons": ["Left", "Right"] } },
            { "name": "Lenient", "template": "Tutorial/Overlay", "TutorialFullscreenOverlay": { "pressButton": "Far" } }
        ]})");
    std::vector<std::string> pressed;
    // Holds the connections, one for each button found, until the test ends.
    Scope listening;
    for (const Ref<Button>& button : screen.GetAllInChildren<Button>()) {
        listening.Keep(button->onClick.Connect([&pressed, button] { pressed.push_back(button->Object().Name()); }));
    }
    auto& sequence = *screen.Get<TutorialFullscreenOverlaySequence>();
    const auto tapAndWait = [&](const char* name) {
        Tap(screen.Find(name));
        // Two seconds let the step react and the next one finish appearing, so that the following
        // tap does not come too early.
        RunSeconds(2.0f);
    };

    sequence.Play();
    // Three frames are too few for the overlay to accept a tap, so the first tap on Far counts for
    // nothing.
    RunFrames(3);
    tapAndWait("Far");
    tapAndWait("Left");
    EXPECT_THAT(pressed, ElementsAre()) << "one tap came too early, and the other was beside the hole";

    // Far completes Strict, and Left, one of the two buttons allowed, completes Choice. Lenient is
    // still waiting then, so the sequence is not completed yet.
    tapAndWait("Far");
    tapAndWait("Left");
    EXPECT_FALSE(sequence.isCompleted());
    tapAndWait("Right");
    // The last tap landed on Right, but Lenient accepts a tap away from its button and presses
    // that button itself, hence the second Far.
    EXPECT_THAT(pressed, ElementsAre("Far", "Left", "Far"));
    EXPECT_TRUE(sequence.isCompleted());
}

TEST_F(TutorialFullscreenOverlayTest, TheTapAlsoPressesTheLevelButtonThatItsDataNames) {
    SceneObject& screen = Spawn(R"({
        "template": "Ui/Screen",
        "children": [
            { "name": "Far", "template": "Ui/IconButton", "position": [300, 600] },
            { "name": "Exit", "template": "Gameplay/Hud/Button", "position": [-300, 600] },
            { "name": "Step", "template": "Tutorial/Overlay",
              "TutorialFullscreenOverlay": { "pressButton": "Far", "inGameUiButton": "Exit" } }
        ]})");
    // Counted through the level button's own signal, while the tap goes to Far on the other side
    // of the screen.
    int levelClicks = 0;
    Scope listening;
    listening.Keep(screen.Find("Exit")->Get<InGameButton>()->ClickSignal().Connect([&] { ++levelClicks; }));
    TutorialFullscreenOverlay& step = *screen.Find("Step")->Get<TutorialFullscreenOverlay>();

    // With no sequence to do it, the test has to activate the step and start its appearance.
    step.Object().SetActive(true);
    step.PlayAppearance();
    RunSeconds(2.0f);
    Tap(screen.Find("Far"));
    RunSeconds(2.0f);
    EXPECT_EQ(levelClicks, 1);
}

}  // namespace
}  // namespace Tandwick
