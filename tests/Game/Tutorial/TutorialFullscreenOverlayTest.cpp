#include "Game/Tutorial/TutorialFullscreenOverlay.h"

#include "Engine/Ui/Controls/Button.h"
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
    Scope listening;
    for (const Ref<Button>& button : screen.GetAllInChildren<Button>()) {
        listening.Keep(button->onClick.Connect([&pressed, button] { pressed.push_back(button->Object().Name()); }));
    }
    auto& sequence = *screen.Get<TutorialFullscreenOverlaySequence>();
    const auto tapAndWait = [&](const char* name) {
        Tap(screen.Find(name));
        RunSeconds(2.0f);
    };

    sequence.Play();
    RunFrames(3);
    tapAndWait("Far");
    tapAndWait("Left");
    EXPECT_THAT(pressed, ElementsAre()) << "one tap came too early, and the other was beside the hole";

    tapAndWait("Far");
    tapAndWait("Left");
    EXPECT_FALSE(sequence.isCompleted());
    tapAndWait("Right");
    EXPECT_THAT(pressed, ElementsAre("Far", "Left", "Far"));
    EXPECT_TRUE(sequence.isCompleted());
}

}  // namespace
}  // namespace Tandwick
