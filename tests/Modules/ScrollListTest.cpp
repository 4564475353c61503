/*
 * Checks layout, scrolling and focus of horizontal and vertical lists against positions that can
 * be worked out by hand. Build spawns a canvas with a list of five items; the tests then scroll or
 * drag it and read the anchored position of the content, where x falls as a list moves on and y
 * grows.
 */
#include "Engine/Ui/CanvasGroup.h"
#include "Modules/ScrollList/ScrollRectLayouter.h"
#include "Support/Fingers.h"

namespace Tandwick {

namespace {

using testing::ElementsAre;

class ScrollListTest : public WithFingers<> {
protected:
    /// Five items of 100 x 100.
    void Build(bool horizontal, std::string_view fields, std::string_view size) {
        // Braces are doubled because fmt::format would take single ones for arguments.
        SceneObject& canvas = Spawn(fmt::format(
            R"({{"Canvas": {{}}, "children": [{{"name": "List", "rect": {{"size": {}}}, "TouchArea": {{}},
                "ScrollView": {{"content": "Items", "horizontal": {}, "vertical": {}}}, "{}ScrollRectLayouter": {{ {} }},
                "children": [{{"name": "Items", "rect": {{}}}}]}}]}})",
            size, horizontal, !horizontal, horizontal ? "Horizontal" : "Vertical", fields));
        list = canvas.GetInChildren<AScrollRectLayouter>();
        for (int index = 0; index < 5; ++index) {
            list->AddItem(Spawn(R"({"rect": {}, "ScrollLayoutItem": {"OnUpdateDistanceToCenter": "Face.UpdateDistance"},
                                    "children": [{"name": "Face", "ScaleEffector": {}}]})")
                              .Get<ScrollLayoutItem>());
        }
    }

    ScrollLayoutItem& Item(int index) const { return *list->allItems()[index]; }
    RectTransform& Content() const { return *list->scrollRect().content; }

    Ref<AScrollRectLayouter> list;
};

TEST_F(ScrollListTest, PlacesCullsAndScrollsToAnItem) {
    Build(true, "", "[300, 100]");
    // Items are 100 wide and 10 apart: the fifth starts at 4 * 110 = 440, and the content ends at
    // 540.
    EXPECT_EQ(Item(4).GetPosition(), Vec2(440, 0));
    EXPECT_EQ(Content().Size(), Vec2(540, 100));
    EXPECT_TRUE(Item(0).IsFocus());
    EXPECT_TRUE(Item(2).IsVisible());
    EXPECT_FALSE(Item(3).IsVisible());

    list->ScrollToItemIndex(2, 0.5f, Ease::OutBack);
    RunSeconds(0.4f);
    EXPECT_GE(Content().AnchoredPosition().x, -120) << "an overshooting curve stops at the target";
    RunSeconds(0.2f);
    // The middle of item 2 is at 220 + 50 = 270 and half the view is 150, hence -120. The view
    // then spans 120 to 420, past item 0 and into item 3.
    EXPECT_FLOAT_EQ(Content().AnchoredPosition().x, -120);
    EXPECT_TRUE(Item(2).IsFocus() && Item(3).IsVisible() && !Item(0).IsVisible());
    EXPECT_FLOAT_EQ(Item(2).Object().Child(0).LocalScale().x, 1);
    EXPECT_NEAR(Item(3).Object().Child(0).LocalScale().x, 0.78f, 0.001f);

    list->ScrollToItemIndex(99, 0, Ease::Linear);
    // An index past the end means the last item, and scrolling stops at the content's edge: 300 -
    // 540 = -240.
    EXPECT_FLOAT_EQ(Content().AnchoredPosition().x, -240);
}

TEST_F(ScrollListTest, PacksAndAlignsRows) {
    Build(false, R"("compactMode": true, "spacing": [10, 20], "padding": [0, 5, 0, 5], "contentAlignment": "Right")",
          "[250, 150]");
    // Two items and a gap take 210 of the 250, so a third does not fit, and aligned right the row
    // starts at 40. Rows follow at steps of 100 + 20 after the padding of 5.
    EXPECT_THAT(
        (std::vector{Item(0).GetPosition(), Item(1).GetPosition(), Item(2).GetPosition(), Item(4).GetPosition()}),
        ElementsAre(Vec2(40, -5), Vec2(150, -5), Vec2(40, -125), Vec2(150, -245)));
    EXPECT_EQ(Content().Size(), Vec2(250, 350));

    list->ScrollToItemIndex(2, 0, Ease::Linear);
    EXPECT_FLOAT_EQ(Content().AnchoredPosition().y, 100);
    list->ScrollToPercent(-3, 0, Ease::Linear);
    // A percentage below 0 counts as 0, which is the bottom of a vertical list: 350 - 150 = 200.
    EXPECT_FLOAT_EQ(Content().AnchoredPosition().y, 200);
}

TEST_F(ScrollListTest, SnapsToTheCentralItemAfterADrag) {
    Build(true, R"("snapOnCentralItem": "ON_STOP")", "[300, 100]");
    RunFrame();
    const Vec2 middle = MiddleOf(list->Object());
    Drag(middle, middle - Vec2(130, 0));
    // Resting before the release keeps it from being a flick. At -130 the nearest item is 2, whose
    // place is -120.
    RunSeconds(1);
    Up(middle - Vec2(130, 0));
    RunSeconds(1);
    EXPECT_NEAR(Content().AnchoredPosition().x, -120, 1);
    EXPECT_TRUE(Item(2).IsFocus());
}

TEST_F(ScrollListTest, RemovingTheFocusedItemClearsTheFocus) {
    Build(true, "", "[300, 100]");
    const Ref<ScrollLayoutItem> first = Item(0);
    EXPECT_TRUE(list->RemoveItem(first));
    EXPECT_FALSE(first->IsFocus());
    EXPECT_FALSE(list->RemoveItem(first));
    EXPECT_THROW(list->InsertItem(9, first), std::out_of_range);

    list->ScrollToNextItem(0, Ease::Linear);
    // Four items are left, and with the content at 0 item 1 lies nearest the middle, so the next
    // is 2.
    EXPECT_TRUE(Item(2).IsFocus()) << "it steps on from the central item";
}

}  // namespace

}  // namespace Tandwick
