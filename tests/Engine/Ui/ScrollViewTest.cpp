/*
 * Drives a scroll view by finger, wheel and code, and reads the position of its content after some
 * time has passed. The view is 1000 high and the content 5000, so the scroll position runs from 0
 * at the top to 4000.
 */
#include "Engine/Ui/Controls/ScrollView.h"

#include "Support/Fingers.h"

namespace Tandwick {
namespace {

constexpr Vec2 kMiddle{540, 1170};

class ScrollViewTest : public WithFingers<> {
protected:
    float Scrolled() const { return m_view.content->AnchoredPosition().y; }

    ScrollView& m_view = *Spawn(R"({"Canvas": {}, "children": [
        {"rect": {"size": 1000}, "TouchArea": {}, "ScrollView": {"content": "Content"},
         "children": [{"name": "Content", "rect": {"anchor": "stretch-top", "size": [0, 5000]}}]}]})")
                              .GetInChildren<ScrollView>();
};

TEST_F(ScrollViewTest, AFlickGlidesOnUntilAFingerCatchesIt) {
    Swipe(kMiddle, kMiddle + Vec2(80, 300));
    RunSeconds(0.5f);
    // The finger accounts for no more than 300, so the rest comes from gliding. Its 80 units
    // sideways must not move the content.
    EXPECT_GT(Scrolled(), 600);
    EXPECT_EQ(m_view.content->AnchoredPosition().x, 0);

    Down(kMiddle);
    const float caught = Scrolled();
    RunSeconds(0.5f);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, PastAnEndItResistsAndComesToRestExactly) {
    Drag(kMiddle, kMiddle - Vec2(0, 400));
    // Pulled 400 past the top, the content follows less than half the way.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-200)));

    Up(kMiddle - Vec2(0, 400));
    RunSeconds(1.5f);
    // Exact comparisons: the spring has to end on 0 and drop its velocity, not creep ever closer.
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(m_view.velocity, Vec2(0));

    m_view.limit = ScrollLimit::Clamped;
    Drag(kMiddle, kMiddle - Vec2(0, 400));
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, TheNormalizedPositionRunsUpwardsAndIsReportedOnce) {
    RunFrame();
    std::vector<float> reported;
    const Subscription listening =
        m_view.onValueChanged.Connect([&](Vec2 position) { reported.push_back(position.y); });
    m_view.SetVerticalNormalizedPosition(0.25f);
    RunFrames(5);
    // The normalized position counts from the bottom, so 0.25 lies (1 - 0.25) * 4000 = 3000 below
    // the top. The further frames would show a repeated report.
    EXPECT_EQ(Scrolled(), 3000);
    EXPECT_THAT(reported, testing::ElementsAre(0.25f));
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndShortContentRestsByItsPivot) {
    Input::PushWheel(kMiddle, {0, -100});
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 4000);

    // Content of 300 leaves nothing to scroll in a view of 1000, so the old 4000 has to return to
    // 0.
    m_view.content->SetHeight(300);
    RunSeconds(2);
    EXPECT_EQ(Scrolled(), 0);
}

}  // namespace
}  // namespace Tandwick
