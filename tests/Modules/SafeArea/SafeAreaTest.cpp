/*
 * Checks that SafeAreaContainer turns screen insets and its own margins into the offsets of its
 * rectangle, and that CanvasChangeDetector signals when this has to be done again. The tests
 * change the screen or the canvas, run frames so that the change is noticed, and then read offsets
 * or count OnChanged signals.
 */
#include <functional>

#include "Engine/Scene/RectTransform.h"
#include "Modules/SafeArea/CanvasChangeDetector.h"
#include "Support/Fingers.h"

namespace Tandwick {
namespace {

using SafeAreaTest = WithFingers<>;

TEST_F(SafeAreaTest, ContainersKeepTheirMarginsAndFollowTheScreen) {
    Screen::SetSize({2160, 4680});
    Screen::SetSafeArea({{0, 60}, {2200, 4600}});
    SceneObject& canvas = Spawn(R"({"Canvas": {}, "children": [
        {"SafeAreaContainer": {"minTopMargin": 20, "addTopMargin": 10, "minLeftMargin": 24}},
        {"SafeAreaContainer": {"hasTopSafeArea": false, "addTopMargin": 10}}]})");
    const RectTransform& first = canvas.Child(0).RequireRect();
    // At two pixels to a unit, the bottom inset of 60 pixels gives 30, and the left side takes its
    // minimum of 24. On top, 4680 - 4600 = 80 pixels give 40, which beats the minimum of 20, and
    // the added 10 makes 50. The safe area's right edge lies beyond the screen and counts as no
    // inset.
    EXPECT_EQ(first.OffsetMin(), Vec2(24, 30));
    EXPECT_EQ(first.OffsetMax(), Vec2(0, -50));
    // With the top safe area off, the added top margin is dropped as well.
    EXPECT_EQ(canvas.Child(1).RequireRect().OffsetMax(), Vec2(0, 0));
    ASSERT_EQ(canvas.GetAll<CanvasChangeDetector>().size(), 1u);

    // Lets the detector's first signal pass before counting starts.
    RunFrames(2);
    int changes = 0;
    const Subscription counting = canvas.Get<CanvasChangeDetector>()->OnChanged.Connect([&] { ++changes; });
    Screen::SetSize({2340, 1080});
    RunFrames(3);
    EXPECT_EQ(changes, 1);
    // The top inset no longer exceeds the minimum, which leaves 20 + 10 = 30.
    EXPECT_EQ(first.OffsetMax(), Vec2(0, -30));
}

TEST_F(SafeAreaTest, AContainerWaitsForACanvas) {
    SceneObject& container = Spawn(R"({"rect": {}, "SafeAreaContainer": {"addLeftMargin": 80}})");
    RunFrame();
    EXPECT_EQ(container.RequireRect().Size(), Vec2(100));

    container.SetParent(Spawn(R"({"Canvas": {}})"));
    RunFrame();
    // The margin of 80 is taken from a canvas width of 1080.
    EXPECT_EQ(container.RequireRect().Size(), Vec2(1000, 2340));
}

// Layout is redone only for a change of a whole unit, so that a canvas that settles by fractions does not
// relay every frame.
TEST_F(SafeAreaTest, TheDetectorCountsOnlyChangesOfAWholeUnit) {
    struct Case {
        const char* change;
        std::function<void(SceneObject&)> apply;
        bool counts;
    };
    // The cases straddle the threshold: half a unit of scale or width stays silent, a full one
    // signals.
    const std::vector<Case> cases = {
        {"scale 1 to 1.5", [](SceneObject& canvas) { canvas.SetLocalScale(1.5f); }, false},
        {"scale 1 to 2", [](SceneObject& canvas) { canvas.SetLocalScale(2.0f); }, true},
        {"half a unit wider",
         [](SceneObject& canvas) {
             canvas.RequireRect().SetSize({100.5f, 100});
         },
         false},
        {"a unit wider",
         [](SceneObject& canvas) {
             canvas.RequireRect().SetSize({101, 100});
         },
         true},
        {"a unit higher up", [](SceneObject& canvas) { canvas.SetLocalPosition(Vec3(0, 1, 0)); }, true},
    };
    for (const Case& each : cases) {
        SceneObject& canvas = Spawn(R"({"Canvas": {"mode": "World"}, "rect": {"size": [100, 100]}})");
        int changes = 0;
        const Subscription counting =
            CanvasChangeDetector::GetDetector(*canvas.Get<Canvas>()).OnChanged.Connect([&] { ++changes; });
        RunFrames(2);
        EXPECT_EQ(changes, 1) << "the first frame counts";
        each.apply(canvas);
        RunFrames(2);
        EXPECT_EQ(changes, each.counts ? 2 : 1) << each.change;
        canvas.Destroy();
    }
}

TEST_F(SafeAreaTest, InsetsThatCannotBeMeasuredKeepTheLastGoodOnes) {
    SceneObject& canvas = Spawn(R"({"Canvas": {"mode": "World"}, "rect": {"size": [100, 100]},
        "children": [{"SafeAreaContainer": {"addTopMargin": 10}}]})");
    const RectTransform& container = canvas.Child(0).RequireRect();
    RunFrames(2);
    ASSERT_EQ(container.OffsetMax(), Vec2(0, -10));

    // At a scale of zero the insets cannot be converted into canvas units, so the container stays
    // at -10.
    canvas.SetLocalScale(0.0f);
    RunFrames(2);
    EXPECT_EQ(container.OffsetMax(), Vec2(0, -10));
}

}  // namespace
}  // namespace Tandwick
