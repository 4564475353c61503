/*
 * Checks elements that turn: an axis with children, an object moving on a circle, and wheels that
 * wind a rope. The expected positions follow from a centre, a radius and a quarter turn. Crank
 * imitates a finger on the rim of a wheel, and the wheel tests read the effect from the length of
 * the rope.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Axis/AxisElement.h"
#include "Game/Scenes/Gameplay/GameplayElements/RopeWheel/RopeWheel.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Support/LevelTest.h"

namespace Tandwick {

namespace {

class TurningElements : public LevelTest {
protected:
    /// Drags a wheel at the origin by its rim, counter-clockwise for a positive angle.
    void Crank(int degrees) {
        // Starts at the top of the rim, at 90 degrees and radius 2. The finger moves in pieces of
        // 10 degrees, as one jump over a large angle would not tell which way it went. Degrees
        // that do not fill a piece are left out.
        Press({0, 2});
        for (int turned = 10; turned <= std::abs(degrees); turned += 10) {
            MoveFinger(Direction(90.0f + std::copysign(turned, degrees)) * 2.0f);
        }
        Release();
        Step(20);
    }
};

TEST_F(TurningElements, AxisGoesToAndFroAndLeavesABubbleThatCaughtSomething) {
    LoadObjects(R"({"template": "Elements/AxisElement", "position": [1, 1],
                    "AxisElement": {"children": ["Hook", "Bubble"], "rotateClockwise": true}},
        {"template": "Elements/Hook", "position": [5, 1], "RotatingChildElement": {}},
        {"template": "Elements/Bubble", "position": [-7, 1], "RotatingChildElement": {}},
        {"template": "Elements/Candy", "position": [-7, 1]})");
    DisplaceRoot();
    // The hook sits 4 to the right of the axis, and a clockwise quarter turn brings it 4 below.
    // The second tap brings it back, where turning on would lead to (-3, 1).
    for (const Vec2& expected : {Vec2(1, -3), Vec2(5, 1)}) {
        Tap({1, 1});
        Step(60);
        EXPECT_LT(Distance(PointOf("Hook").position, expected), 1e-4f);
    }
    // The bubble caught the candy lying at the same place and left the axis, so the hook is the
    // remaining child.
    EXPECT_EQ(One<AxisElement>().children().size(), 1u);
}

TEST_F(TurningElements, CircularMoverStartsOnItsCircleAndLooksInside) {
    LoadObjects(R"({"template": "Elements/CircularHook", "position": [1, 2],
        "CircularMovingObject": {"initialAngle": 90, "forceLookInside": true, "forceLookOutside": true}})");
    DisplaceRoot();
    // The angle of 90 lies to the right of the centre at (1, 2), so it is counted clockwise from
    // the top, with a radius of 4.
    EXPECT_LT(Distance(PointOf("CircularHook").position, {5, 2}), 1e-4f);
    Step(91);
    EXPECT_LT(Distance(PointOf("CircularHook").position, {1, -2}), 1e-3f);
    // Now below the centre, the hook points up towards it, so looking inside wins when both flags
    // are set.
    EXPECT_LT(Distance(LevelSpace::UpOf(Named<MaterialPointAttached>("CircularHook").Object()), {0, 1}), 1e-3f);
}

TEST_F(TurningElements, WheelWindsBetweenItsLimitsUntilTheRopeIsCut) {
    LoadObjects(R"({"template": "Elements/RopeWheel"}, {"template": "Elements/Candy", "position": [0, -9]},
        {"template": "Elements/Rope", "Rope": {"from": "RopeWheel", "to": "Candy", "ropeLength": 20}})");
    DisplaceRoot();
    Step(2);
    // The requested 20 is cut down to the upper limit of 14.
    EXPECT_NEAR(One<Rope>().CustomRopeLength(), 14, 1e-3f);
    Crank(-360);
    // A full turn winds about 4.5. Two more would take 9 and leave 0.5, so the next check meets
    // the lower limit of 3.
    EXPECT_NEAR(One<Rope>().CustomRopeLength(), 9.5f, 0.6f);
    Crank(-720);
    EXPECT_NEAR(One<Rope>().CustomRopeLength(), 3, 1e-3f);

    One<Rope>().CutAfterPoint(1);
    Step();
    const float rotation = One<RopeWheel>().Rotation();
    Crank(90);
    EXPECT_EQ(One<RopeWheel>().Rotation(), rotation);
}

TEST_F(TurningElements, GrabbingWheelWindsTheRopeThatItThrew) {
    LoadObjects(R"({"template": "Elements/GrabbingRopeWheel"}, {"template": "Elements/Candy", "position": [0, -4]})");
    Step(5);
    EXPECT_NEAR(One<Rope>().CustomRopeLength(), 5.5f, 1e-3f);
    // A positive turn lets rope out: 5.5 and 4.5 make 10.
    Crank(360);
    EXPECT_NEAR(One<Rope>().CustomRopeLength(), 10, 0.6f);
}

}  // namespace

}  // namespace Tandwick
