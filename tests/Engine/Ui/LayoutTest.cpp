/*
 * Builds small trees of rects from JSON, lets the layout components place them and compares the
 * boxes as text. Some tests call Layout directly and the others run a frame, which also checks
 * that a change is noticed. A rect without a size is 100 by 100 here.
 */
#include "Engine/Ui/Layout/Layout.h"

#include "Engine/Scene/RectTransform.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using LayoutTest = EngineTest;

/// "x,y wxh" of each active child, from its parent's top left corner.
std::string Boxes(SceneObject& parent) {
    std::vector<std::string> boxes;
    const Rect outer = parent.RequireRect().LocalRect();
    for (const Ref<SceneObject>& child : parent.Children()) {
        const Rect rect = child->RequireRect().LocalRect();
        const Vec2 at = child->LocalPosition2D();
        if (child->IsActive()) {
            // A child's position is that of its pivot, and its rect is relative to that pivot, so
            // the two add up to an edge. In a parent 300 wide with its pivot in the middle, a
            // child 40 wide at x -35 gives -35 - 20 + 150 = 95. The y is turned over, because
            // rects count upwards and the boxes downwards.
            boxes.push_back(fmt::format("{},{} {}x{}", RoundToInt(at.x + rect.min.x - outer.min.x),
                                        RoundToInt(outer.max.y - at.y - rect.max.y), RoundToInt(rect.Width()),
                                        RoundToInt(rect.Height())));
        }
    }
    return fmt::format("{}", fmt::join(boxes, " | "));
}

TEST_F(LayoutTest, GroupsPlaceAndSizeTheirChildren) {
    // The inactive child must take neither room nor spacing. The last one has its pivot in a
    // corner, so a group that forgot the pivot would misplace it.
    constexpr std::string_view kChildren = R"([
        {"rect": {"size": [40, 20]}, "LayoutElement": {"minWidth": 20, "preferredWidth": 100}},
        {"rect": {}, "active": false},
        {"rect": {"size": [60, 40], "pivot": [0, 1]}, "LayoutElement": {"preferredWidth": 80, "flexibleWidth": 1}}])";
    // The first row is 40 + 10 + 60 = 110 wide and starts at (300 - 110) / 2 = 95. With
    // controlWidth the preferred 100 and 80 leave 120, which goes to the flexible child. Padding
    // of 200 leaves only 100, halfway between the minimum sum of 20 and the preferred 180, so each
    // child gets half its range: 60 and 40. Two cells of 145 with a gap of 10 just fit into 300;
    // cells of 146 don't and wrap.
    const std::pair<std::string_view, std::string_view> cases[]{
        {R"("HorizontalLayoutGroup": {"spacing": 10})", "95,40 40x20 | 145,30 60x40"},
        {R"("HorizontalLayoutGroup": {"alignment": "BottomRight", "padding": 5, "reverse": true})",
         "255,75 40x20 | 195,55 60x40"},
        {R"("HorizontalLayoutGroup": {"expandWidth": true, "alignment": "Top"})", "50,0 40x20 | 190,0 60x40"},
        {R"("HorizontalLayoutGroup": {"controlWidth": true, "alignment": "Top"})", "0,0 100x20 | 100,0 200x40"},
        {R"("HorizontalLayoutGroup": {"controlWidth": true, "alignment": "Top", "padding": [0, 0, 200, 0]})",
         "0,0 60x20 | 60,0 40x40"},
        {R"("VerticalLayoutGroup": {"controlWidth": true, "controlHeight": true, "alignment": "TopLeft"})",
         "0,0 100x20 | 0,20 300x40"},
        {R"("GridLayoutGroup": {"cellSize": [145, 30], "spacing": 10, "alignment": "TopLeft"})",
         "0,0 145x30 | 155,0 145x30"},
        {R"("GridLayoutGroup": {"cellSize": [146, 30], "spacing": 10, "alignment": "TopLeft"})",
         "0,0 146x30 | 0,40 146x30"},
    };
    for (const auto& [group, expected] : cases) {
        SceneObject& parent =
            Spawn(fmt::format(R"({{"rect": {{"size": [300, 100]}}, {}, "children": {}}})", group, kChildren));
        Layout::Rebuild(parent);
        EXPECT_EQ(Boxes(parent), expected) << group;
    }
}

TEST_F(LayoutTest, NestedFittersSettleInOnePassAndLeaveAnimatedChildrenAlone) {
    SceneObject& outer =
        Spawn(R"({"rect": {}, "VerticalLayoutGroup": {}, "ContentSizeFitter": {"height": true}, "children": [
        {"name": "Inner", "rect": {}, "VerticalLayoutGroup": {"spacing": 10}, "ContentSizeFitter": {"height": true},
         "children": [{"rect": {}}, {"rect": {}}, {"rect": {}, "LayoutElement": {"ignoreLayout": true}}]},
        {"name": "Last", "rect": {}}]})");
    RunFrame();
    // The inner group is 100 + 10 + 100 = 210 high, without the child that ignores the layout, and
    // "Last" adds 100. The outer height is right after one frame only if the inner one is settled
    // first.
    EXPECT_EQ(outer.RequireRect().Size().y, 310);
    EXPECT_EQ(Boxes(outer), "0,0 100x210 | 0,210 100x100");

    // Moving a child by hand doesn't start a new layout, so it stays 250 below the top: 300 to its
    // pivot less half its height.
    outer.Find("Last")->RequireRect().SetAnchoredPosition({50, -300});
    RunFrame();
    EXPECT_EQ(Boxes(outer), "0,0 100x210 | 0,250 100x100");

    // Losing a child does start one, also in the group further out, and "Last" returns to its
    // place in the row.
    outer.Find("Inner")->Child(0).Destroy();
    RunFrame();
    EXPECT_EQ(Boxes(outer), "0,0 100x100 | 0,100 100x100");
}

TEST_F(LayoutTest, AnAspectFitterFitsInsideOrCoversItsParent) {
    SceneObject& parent = Spawn(R"({"rect": {"size": [300, 100]}, "children": [
        {"AspectFitter": {"ratio": 2}}, {"AspectFitter": {"ratio": 2, "mode": "EnvelopeParent"}}]})");
    RunFrame();
    // At ratio 2 the height of 100 allows a width of 200, centred at 50. To cover the parent, the
    // width of 300 needs a height of 150, which sticks out by 25 at the top and bottom.
    EXPECT_EQ(Boxes(parent), "50,0 200x100 | 0,-25 300x150");
}

TEST_F(LayoutTest, ALayoutHeightIsWhatTheComponentsAskForOrElseTheRectsOwn) {
    // A preferred height of 0 doesn't flatten the rect, which keeps its 90. The larger of minimum
    // and preferred wins, 150 over 120, and an element that asks only for a width leaves the
    // height alone.
    const std::pair<std::string_view, float> cases[]{
        {R"({"rect": {"size": [300, 90]}})", 90},
        {R"({"rect": {"size": [300, 90]}, "LayoutElement": {"preferredHeight": 0}})", 90},
        {R"({"rect": {"size": [300, 90]}, "LayoutElement": {"preferredHeight": 120}})", 120},
        {R"({"rect": {"size": [300, 90]}, "LayoutElement": {"minHeight": 150, "preferredHeight": 120}})", 150},
        {R"({"rect": {"anchor": "stretch-y", "size": [300, 40]}, "LayoutElement": {"preferredWidth": 500}})", 40},
    };
    for (const auto& [json, height] : cases) {
        EXPECT_FLOAT_EQ(Layout::CalculateLayoutHeight(Spawn(json).RequireRect()), height) << json;
    }
}

}  // namespace
}  // namespace Tandwick
