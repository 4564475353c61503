/*
 * Checks which listener receives a finger's touches and what it hears when a gesture is cut short.
 * The test pads accept touches left of their edge and write down each call, so a test compares
 * whole lists of calls, and a call too many fails it just as a missing one does. Fingers come
 * either through simulated touches or, for replays, straight into OnHintInput. The last test
 * covers the shape of a touch zone alone.
 */
#include "Game/Scenes/Gameplay/Logic/InputManager.h"

#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Gameplay/Logic/TouchZone.h"
#include "Support/LevelTest.h"

namespace Tandwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Takes the touches left of a line, and writes down what it is told.
class Pad final : public Component, public IInputListener {
public:
    Pad(InputPriority priority, float edge) : m_priority(priority), m_edge(edge) {}

    std::vector<std::string> heard;

    InputPriority Priority() const override { return m_priority; }

    // Writes down only what it accepts; a refused touch leaves no trace in the list.
    bool OnTouchDown(int, Vec2 position) override {
        if (position.x < m_edge) {
            heard.push_back(fmt::format("down {:.0f}", position.x));
        }
        return position.x < m_edge;
    }

    void OnDrag(int, Vec2 from, Vec2 to) override { heard.push_back(fmt::format("drag {:.0f} {:.0f}", from.x, to.x)); }
    void OnTouchUp(int, Vec2 position) override { heard.push_back(fmt::format("up {:.0f}", position.x)); }

private:
    InputPriority m_priority;
    float m_edge;
};

class Touching : public LevelTest {
protected:
    Touching() {
        LoadObjects("");
        DisplaceRoot();
    }

    Pad& AddPad(InputPriority priority, float edge, bool isUi = false) {
        Pad& pad = SceneObject::Create("Pad").Add<Pad>(priority, edge);
        // The registration is kept only while the pad is enabled, so disabling a pad also ends its
        // listening.
        pad.WhileEnabled().Keep(isUi ? One<InputManager>().AddListenerUI(pad) : One<InputManager>().AddListener(pad));
        return pad;
    }
};

TEST_F(Touching, FirstListenerThatAcceptsOwnsTheWholeGesture) {
    Pad& pump = AddPad(InputPriority::Pump, 9);
    Pad& ghost = AddPad(InputPriority::Ghost, 5);
    Pad& button = AddPad(InputPriority::Rope, 2, true);
    // The button is asked first as a UI listener and takes 1, being left of its edge at 2. It
    // refuses 3, which goes to the ghost ahead of the pump. The ghost keeps that swipe up to 7,
    // beyond its own edge at 5. Only 6 is left for the pump.
    Tap({1, 0});
    Swipe({3, 0}, {7, 0}, 2);
    Tap({6, 0});
    EXPECT_THAT(button.heard, ElementsAre("down 1", "up 1"));
    EXPECT_THAT(ghost.heard, ElementsAre("down 3", "drag 5 5", "drag 5 7", "up 7"));
    EXPECT_THAT(pump.heard, ElementsAre("down 6", "up 6"));
}

TEST_F(Touching, PauseTakesPointersFromElementsAndLeavesButtonsWorking) {
    Pad& element = AddPad(InputPriority::Pump, 9);
    Pad& button = AddPad(InputPriority::InGameUI, 2, true);
    Press({4, 0});
    // The pause ends the element's gesture where the finger was, at 4. The move to 6, the release
    // and the next tap at 4 must not reach it.
    Simulation().SetPaused(true);
    Step();
    MoveFinger({6, 0});
    Release();
    Tap({4, 0});
    Tap({1, 0});
    EXPECT_THAT(element.heard, ElementsAre("down 4", "up 4"));
    EXPECT_THAT(button.heard, ElementsAre("down 1", "up 1"));
}

TEST_F(Touching, SecondFingerScrollsAndEndsTheFirstOnesGesture) {
    Pad& element = AddPad(InputPriority::Pump, 9);
    Press({3, 0});
    Press({5, 0}, 1);
    MoveFinger({5, 4}, 1);
    MoveFinger({5, 8}, 1);
    Vec2 moved;
    EXPECT_TRUE(One<InputManager>().IsScrollModeActive(moved));
    // The second finger's last move is 4 and the first one's 0, so the mean is 2, converted by the
    // scale of the level.
    EXPECT_NEAR(moved.y, 2 * Level().Object().LocalScale().y, 0.01f);

    Release(1);
    EXPECT_FALSE(One<InputManager>().IsScrollModeActive(moved));
    // The element heard its "up 3" when the second finger came down, so lifting the first adds
    // nothing.
    Release();
    EXPECT_THAT(element.heard, ElementsAre("down 3", "up 3"));
}

TEST_F(Touching, ReplayedTouchesPassButtonsByAndADisabledOwnerHearsNoMore) {
    Pad& element = AddPad(InputPriority::Pump, 9);
    Pad& button = AddPad(InputPriority::ResultScreen, 9, true);
    One<InputManager>().OnHintInput({.pointerId = 500, .position = {1, 0}});
    // A second touch down of the same pointer without a release between: the owner first hears "up
    // 2" for the unfinished gesture and then "down 2", and the gap is logged.
    One<InputManager>().OnHintInput({.pointerId = 500, .position = {2, 0}});
    element.SetEnabled(false);
    One<InputManager>().OnHintInput({.pointerId = 500, .eventType = InputEventType::TouchUp});
    // The button's edge at 9 would have accepted both touches, so its silence shows that replayed
    // input doesn't reach UI listeners.
    EXPECT_THAT(button.heard, IsEmpty());
    EXPECT_THAT(element.heard, ElementsAre("down 1", "up 2", "down 2"));
    EXPECT_EQ(CountLogged("Unfinished gesture!"), 1);
}

TEST_F(Touching, RectangleZoneTurnsWithItsObject) {
    LoadObjects(R"({"template": "Elements/Hook", "position": [3, 0], "rotation": 90,
                    "TouchZoneRectangle": {"target": ".", "size": [2, 1]}})");
    // Turned by 90 degrees, the 2 by 1 rectangle reaches 1 up and down but only 0.5 to each side.
    // So 0.9 above the centre is inside and 0.9 beside it is outside.
    EXPECT_TRUE(Named<TouchZoneBase>("Hook").IsPointInside({3, 0.9f}));
    EXPECT_FALSE(Named<TouchZoneBase>("Hook").IsPointInside({3.9f, 0}));
}

}  // namespace
}  // namespace Tandwick
