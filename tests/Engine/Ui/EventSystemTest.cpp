/*
 * Plays finger movements on a small canvas and compares the order in which handlers are called, or
 * the name of the object that a raycast hits. Handlers write to a string, so one comparison covers
 * which calls came, how often and in what order. The later tests leave the handlers aside and
 * check what covers, hides or clips what, up to the points that Tappables offers.
 */
#include "Engine/Ui/EventSystem.h"

#include "Engine/Scene/RectTransform.h"
#include "Support/Fingers.h"

namespace Tandwick {
namespace {

// The middle of a screen of 1080 by 2340, where the list, the button and its face are all centred.
constexpr Vec2 kMiddle{540, 1170};

class PressLog : public Component, public IPointerHandler {
public:
    std::string log;

    void OnPointerDown(const PointerEvent&) override { log += "down "; }
    void OnPointerUp(const PointerEvent&) override { log += "up "; }
    void OnPointerClick(const PointerEvent&) override { log += "click "; }
};

class DragLog final : public PressLog, public IDragHandler {
public:
    void OnBeginDrag(const PointerEvent&) override { log += "begin "; }
    void OnDrag(const PointerEvent&) override { log += "drag "; }
    void OnEndDrag(const PointerEvent&) override { log += "end "; }
};

class EventSystemTest : public WithFingers<> {
protected:
    // The Ref is tested first, so a name is read only when something was hit.
    static std::string HitAt(Vec2 point) {
        const Ref<SceneObject> hit = EventSystem::Get().Raycast(point);
        return hit ? hit->Name() : "";
    }

    // The button has no graphic of its own: rays hit the face stretched over it, and a press
    // climbs from there to the button's handler. The list reaches 300 units from the middle, the
    // button 100.
    SceneObject& m_canvas = Spawn(R"({"Canvas": {}, "children": [
        {"name": "List", "rect": {"size": 600}, "TouchArea": {}, "children": [
            {"name": "Button", "rect": {"size": 200}, "children": [{"name": "Face", "rect": "stretch", "Image": {}}]}]}]})");
    // Has to stay below m_canvas, since members are initialized in the order of their declaration
    // and this one searches the canvas.
    PressLog& m_button = m_canvas.Find("List/Button")->Add<PressLog>();
};

TEST_F(EventSystemTest, AClickNeedsTheFingerToLiftOnWhatItPressed) {
    // The button ends 100 units from the middle, so 60 still lifts on it and 200 lifts on the
    // list. The button gets its "up" either way; only the click depends on the place.
    Swipe(kMiddle, kMiddle + Vec2(60, 0));
    EXPECT_EQ(std::exchange(m_button.log, ""), "down up click ");

    Swipe(kMiddle, kMiddle + Vec2(200, 0));
    EXPECT_EQ(std::exchange(m_button.log, ""), "down up ");

    Down(kMiddle);
    // A cancelled touch ends the press without a click, though the finger never left the button.
    Input::PushCancel();
    RunFrame();
    EXPECT_EQ(m_button.log, "down up ");
}

TEST_F(EventSystemTest, DraggingAnAncestorPastTheThresholdLetsGoOfTheButton) {
    const DragLog& list = m_canvas.Find("List")->Add<DragLog>();
    // 9 units stay below the drag threshold and 20 pass it. That move gives "begin" and the first
    // "drag", and the last stretch to 30 gives the second. The finger lifts on the button, yet the
    // button gets no click, because the drag has taken the press from it.
    Drag(kMiddle, kMiddle + Vec2(9, 0));
    EXPECT_EQ(list.log, "");

    Move(kMiddle + Vec2(20, 0));
    Up(kMiddle + Vec2(30, 0));
    EXPECT_EQ(list.log, "begin drag drag end ");
    EXPECT_EQ(m_button.log, "down up ");
}

TEST_F(EventSystemTest, APressGoesToTheNearestObjectWithAHandlerSwitchedOn) {
    PressLog& face = m_canvas.Find("List/Button/Face")->Add<PressLog>();
    face.SetEnabled(false);
    // A second log on the same object shows that handlers are switched off one by one: this one
    // stays silent while its neighbour gets the press.
    PressLog& idle = m_button.Object().Add<PressLog>();
    idle.SetEnabled(false);
    Tap(kMiddle);
    EXPECT_EQ(face.log, "");
    EXPECT_EQ(idle.log, "");
    EXPECT_EQ(std::exchange(m_button.log, ""), "down up click ");

    face.SetEnabled(true);
    Tap(kMiddle);
    EXPECT_EQ(face.log, "down up click ");
    EXPECT_EQ(m_button.log, "");
}

TEST_F(EventSystemTest, TheFallbackGetsOnlyWhatNoGraphicTakes) {
    SceneObject& level = Spawn(R"({"PointerFallback": {}})");
    const DragLog& fallback = level.Add<DragLog>();
    Tap(kMiddle);
    EXPECT_EQ(fallback.log, "");

    // The swipe starts outside the list, which begins at x 240, and ends over the button. The
    // fallback keeps the events to the end, because the object pressed first owns the finger.
    Swipe({50, 50}, kMiddle, 2);
    EXPECT_EQ(fallback.log, "down begin drag drag up end ");
}

TEST_F(EventSystemTest, APressedObjectMayBeDestroyed) {
    Down(kMiddle);
    // The event system still holds the press at this point, so the move and the lift below have to
    // cope with a target that is gone.
    m_canvas.Destroy();
    Move(kMiddle + Vec2(50));
    Up(kMiddle);
    EXPECT_EQ(HitAt(kMiddle), "");
}

TEST_F(EventSystemTest, RaycastsFollowWhatIsDrawnOnTop) {
    // The canvas spawned later wins a tie in sorting order. The sorting layer counts before the
    // order, so 9 in "Background" still lies underneath. A group with alpha 0 can't be seen but
    // goes on taking hits; only blocksRaycasts lets them through.
    const std::pair<std::string_view, std::string_view> cases[]{
        {R"("Canvas": {})", "Cover"},
        {R"("Canvas": {"sortingOrder": -1})", "Face"},
        {R"("Canvas": {"sortingLayer": "Background", "sortingOrder": 9})", "Face"},
        {R"("Canvas": {"enabled": false})", "Face"},
        {R"("Canvas": {}, "CanvasGroup": {"blocksRaycasts": false})", "Face"},
        {R"("Canvas": {}, "CanvasGroup": {"alpha": 0})", "Cover"},
    };
    for (const auto& [top, expected] : cases) {
        SceneObject& other =
            Spawn(fmt::format(R"({{{}, "children": [{{"name": "Cover", "rect": "stretch", "Image": {{}}}}]}})", top));
        EXPECT_EQ(HitAt(kMiddle), expected) << top;
        // A cover left in place would take the hits of the next case.
        other.Destroy();
    }
}

TEST_F(EventSystemTest, MasksHideFromFingersUnlessANestedCanvasSortsOnItsOwn) {
    SceneObject& window = Spawn(R"({"rect": {"size": 100}, "RectMask": {}, "children": [
        {"name": "Wide", "rect": {"size": 900}, "Image": {}, "Canvas": {"sortingOrder": 1}}]})",
                                m_canvas);
    EXPECT_EQ(HitAt(kMiddle), "Wide");
    // The mask ends 50 units from the middle, so at 80 the wide image is cut away and the face
    // below is hit. The sorting order of the nested canvas changes nothing until overrideSorting
    // is set.
    EXPECT_EQ(HitAt(kMiddle + Vec2(80, 0)), "Face");

    window.Find("Wide")->Get<Canvas>()->overrideSorting = true;
    EXPECT_EQ(HitAt(kMiddle + Vec2(80, 0)), "Wide");
}

TEST_F(EventSystemTest, TappablesGiveAnUncoveredPointOrLeaveTheObjectOut) {
    // The cover leaves a rim 25 units wide around it, where the offered point has to lie, while
    // screenRect remains the full button. Scaled by 2 the cover is 300 wide and leaves no such
    // point. The list isn't counted, as it has no handler.
    SceneObject& cover = Spawn(R"({"rect": {"size": 150}, "Image": {}})", m_canvas);
    const std::vector<Tappable> tappables = EventSystem::Get().Tappables();
    ASSERT_EQ(tappables.size(), 1u);
    EXPECT_EQ(tappables[0].screenRect, Rect::FromCenter(kMiddle, Vec2(200)));
    EXPECT_EQ(HitAt(tappables[0].point), "Face");

    cover.SetLocalScale(2.0f);
    EXPECT_TRUE(EventSystem::Get().Tappables().empty());
}

TEST_F(EventSystemTest, EveryModeAndWindowShapeKeepsTheDesignInViewAndTappable) {
    Spawn(R"({"position": [3, 1, -20], "rotation": [15, 10, 5], "Camera": {"orthographic": false}})");
    for (const CanvasMode mode : {CanvasMode::Overlay, CanvasMode::Camera}) {
        // The canvas keeps at least 1080 by 2340 units and grows along the other side: 900 pixels
        // of height become 2340 units, so 1600 of width become 4160. In the tall window the width
        // decides, with two units to a pixel.
        for (const auto& [pixels, units] :
             {std::pair(Vec2(1600, 900), Vec2(4160, 2340)), {{540, 1350}, {1080, 2700}}}) {
            m_canvas.Get<Canvas>()->mode = mode;
            Screen::SetSize(pixels);
            RunFrame();
            EXPECT_LT(Distance(m_canvas.RequireRect().Size(), units), 0.1f);
            EXPECT_LT(Distance(ScreenRectOf(m_canvas).max, pixels), 0.1f);
            // 95 units from the middle is just inside the button and 105 just outside. Multiplying
            // by pixels / units turns them into screen pixels, about 37 and 40 in the wide window.
            EXPECT_EQ(HitAt(pixels / 2.0f + Vec2(95) * pixels / units), "Face");
            EXPECT_EQ(HitAt(pixels / 2.0f + Vec2(105) * pixels / units), "List");
        }
    }
}

}  // namespace
}  // namespace Tandwick
