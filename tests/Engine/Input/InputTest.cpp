/*
 * Pushes raw pointer and wheel events into Input, runs frames and checks the touches that game
 * code then sees.
 */
#include "Engine/Input/Input.h"

#include "Support/Fingers.h"

namespace Tandwick {
namespace {

using InputTest = WithFingers<>;

TEST_F(InputTest, TapsShorterThanAFrameShowEveryPhase) {
    for (const float x : {10.0f, 20.0f}) {
        Input::PushPointerDown(3, {x, 0});
        Input::PushPointerUp(3, {x, 5});
    }
    // Both taps are pushed with the same pointer id before any frame runs, so neither may swallow
    // the other. Six frames leave room for the four phases even at one a frame.
    std::vector<std::pair<TouchPhase, Vec2>> seen;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrame();
        for (const Touch& touch : Input::Touches()) {
            seen.emplace_back(touch.phase, touch.position);
        }
    }
    using enum TouchPhase;
    EXPECT_EQ(seen, (decltype(seen){{Began, {10, 0}}, {Ended, {10, 5}}, {Began, {20, 0}}, {Ended, {20, 5}}}));
}

TEST_F(InputTest, TheWheelIsTwoFingersThatComeMoveAndGo) {
    Input::PushWheel({500, 1000}, {0, -1});
    RunFrame();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_FALSE(Input::IsPointerHeld());

    Vec2 last;
    EXPECT_TRUE(RunUntil(
        [&] {
            // Keeps the last place seen, because the frame that ends the wait has no touches left
            // to read. A wheel step of -1 takes the first finger 0.07 * 2340 = 163.8 along y, to
            // 1163.8.
            last = Input::Touches().empty() ? last : Input::Touches()[0].position;
            return Input::Touches().empty();
        },
        1));
    EXPECT_NEAR(last.y, 1000 + 0.07f * 2340, 0.01f);
}

}  // namespace
}  // namespace Tandwick
