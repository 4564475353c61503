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
    EXPECT_EQ(first.OffsetMin(), Vec2(24, 30));
    EXPECT_EQ(first.OffsetMax(), Vec2(0, -50));
    EXPECT_EQ(canvas.Child(1).RequireRect().OffsetMax(), Vec2(0, 0));
    ASSERT_EQ(canvas.GetAll<CanvasChangeDetector>().size(), 1u);

    RunFrames(2);
    int changes = 0;
    const Subscription counting = canvas.Get<CanvasChangeDetector>()->OnChanged.Connect([&] { ++changes; });
    Screen::SetSize({2340, 1080});
    RunFrames(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(first.OffsetMax(), Vec2(0, -30));
}

TEST_F(SafeAreaTest, AContainerWaitsForACanvas) {
    SceneObject& container = Spawn(R"({"rect": {}, "SafeAreaContainer": {"addLeftMargin": 80}})");
    RunFrame();
    EXPECT_EQ(container.RequireRect().Size(), Vec2(100));

    container.SetParent(Spawn(R"({"Canvas": {}})"));
    RunFrame();
    EXPECT_EQ(container.RequireRect().Size(), Vec2(1000, 2340));
}

}  // namespace
}  // namespace Tandwick
