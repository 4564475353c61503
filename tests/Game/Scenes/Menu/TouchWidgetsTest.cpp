/*
 * Plays finger input against a scrollable card and a result row and checks what counts as a click
 * and what is left after an interrupted press. The card's effects switch a lamp on and off, so a
 * test can see the pressed state as well as the click count. Input goes by screen position, so
 * whatever lies on top receives it.
 */
#include "Game/Scenes/Menu/Widgets/ButtonInsideScrollableContainer.h"
#include "Support/Fingers.h"

namespace Tandwick {
namespace {

constexpr Vec2 kMiddle{540, 1170};

class TouchWidgetsTest : public WithFingers<> {
protected:
    TouchWidgetsTest() {
        m_canvas.GetInChildren<ButtonInsideScrollableContainer>()->onClicked().Connect(m_scope, [this] { ++m_clicks; });
    }

    // The pressed feedback is the card's own player, which lights Lamp, and the released feedback
    // is the object Release, which puts it out. Cover comes after the card and lies over part of
    // it.
    SceneObject& m_canvas = Spawn(R"json({"Canvas": {}, "children": [
        {"rect": {"size": 1000}, "ScrollView": {"content": "Card", "vertical": false}, "children": [
            {"name": "Card", "rect": {"size": 1000}, "Image": {},
             "ButtonInsideScrollableContainer": {"maxDistance": 32, "onPressedFeedback": ".", "onReleasedFeedback": "Release"},
             "FeedbackPlayer": {"effects": [{"type": "Call", "call": "Lamp.SetActive(true)"}]}}]},
        {"name": "Cover", "position": [300, 0], "rect": {}, "Image": {}},
        {"name": "Lamp", "active": false},
        {"name": "Release", "FeedbackPlayer": {"effects": [{"type": "Call", "call": "Lamp.SetActive(false)"}]}}]})json");
    int m_clicks = 0;
    Scope m_scope;
};

TEST_F(TouchWidgetsTest, ACardClicksUnlessTheFingerStraysOrItIsCovered) {
    // A stray of 32 equals maxDistance and still holds the press; 33 ends it at once, before the
    // finger lifts, and coming back to the middle does not revive it.
    Drag(kMiddle, kMiddle + Vec2(32, 0));
    EXPECT_TRUE(m_canvas.Find("Lamp")->IsActive());
    Move(kMiddle + Vec2(33, 0));
    EXPECT_FALSE(m_canvas.Find("Lamp")->IsActive());
    Up(kMiddle);
    Tap(m_canvas.Find("Cover"));
    EXPECT_EQ(m_clicks, 0);

    Swipe(kMiddle, kMiddle + Vec2(32, 0));
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(TouchWidgetsTest, ACardClicksOnceForTwoFingersOrTwoQuickTaps) {
    // Finger 1 stays down through both taps, and all three touches together may give one click.
    // The tap after the last finger is up must count again.
    Down(kMiddle, 1);
    Tap(kMiddle);
    Tap(kMiddle);
    RunSeconds(0.6f);
    Up(kMiddle, 1);
    EXPECT_EQ(m_clicks, 1);

    Tap(kMiddle);
    EXPECT_EQ(m_clicks, 2);
}

using StandingRowTest = WithFingers<>;

// The arrow grows while the row is held, and switching the row off stops its effects where they are. Switched on
// again, it must not show a grown arrow.
TEST_F(StandingRowTest, ARowSwitchedOffWhileHeldComesBackWithItsArrowAtRest) {
    SceneObject& canvas = Spawn(R"({"Canvas": {}})");
    SceneObject& row = Spawn(R"({"template": "Result/StandingRow"})", canvas);
    const SceneObject& arrow = *row.FindInChildren("Arrow");
    Down(MiddleOf(row));
    RunSeconds(0.5f);
    // Without this growth the final check would pass on an arrow that had not moved at all.
    ASSERT_GT(arrow.LocalScale().x, 1.2f);

    row.SetActive(false);
    Up(MiddleOf(row));
    row.SetActive(true);
    RunFrame();
    EXPECT_EQ(arrow.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Tandwick
