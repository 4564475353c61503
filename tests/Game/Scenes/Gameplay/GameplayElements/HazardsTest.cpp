/*
 * Loads small levels from JSON object lists and checks how spikes, level margins, blades, bombs
 * and a turning record act on candies, ropes and one another. Tests load their objects, in several
 * cases displace the root so that results can't lean on its default placement, then advance the
 * simulation and look at tracked objects or material points. Time advances either through the
 * fixture's Step or through direct StepOrder::StepAll calls, which run physics steps back to back
 * for cases about several steps within one frame. A lost candy or a burst bomb shows as its type
 * no longer existing in ObjectTracker.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Blade/Blade.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bomb/Bomb.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingRecord.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Support/LevelTest.h"

namespace Tandwick {
namespace {

using Hazards = LevelTest;

// With gravity off, the candy moves only by the velocity or push a test gives it. Its braces stay
// single because it is passed to fmt::format as an argument; braces in the format strings
// themselves must be doubled.
constexpr std::string_view kHoveringCandy =
    R"({"template": "Elements/Candy", "MaterialPointAttached": {"gravityMultiplier": 0}})";

bool HasCandy() {
    return ObjectTracker::Exists<Candy>();
}

TEST_F(Hazards, SpikesCatchACandyThatCrossesThemBetweenTwoFrames) {
    // The two heights bracket the end of the spikes' reach: the candy passes at 2.9 and is caught,
    // or at 3.4 and survives.
    for (const auto& [y, survives] : {std::pair(3.0f, false), std::pair(3.5f, true)}) {
        LoadObjects(fmt::format(R"({}, {{"template": "Elements/Spikes5", "rotation": 90}})", kHoveringCandy));
        DisplaceRoot();
        PointOf("Candy").PlaceAt({-6, y - 0.1f}, {1, 0});
        // No frame comes between these steps, so a check made only once per frame could miss the
        // crossing.
        for (int step = 0; step < 12; ++step) {
            StepOrder::StepAll(PHYSICS_STEP_DELTA);
        }
        EXPECT_EQ(HasCandy(), survives) << y;
    }
}

TEST_F(Hazards, ACandyIsLostBeyondTheMarginsButForTheLeftAndBottomEdgesThemselves) {
    // The bounds are half-open, -17 <= x < 17 and -24 <= y < 27: a candy exactly at -17 stays
    // while one at 17 is lost.
    const std::pair<Vec2, bool> cases[] = {
        {{-17, 0}, true}, {{0, -24}, true}, {{17, 0}, false}, {{0, 27}, false}, {{0, -24.1f}, false}};
    for (const auto& [position, survives] : cases) {
        LoadObjects(kHoveringCandy);
        DisplaceRoot();
        PointOf("Candy").PlaceAt(position);
        Step(2);
        EXPECT_EQ(HasCandy(), survives) << position.x << ", " << position.y;
    }
}

TEST_F(Hazards, ARopeFromInsideSavesACandyUntilItIsCut) {
    // The candy starts at -26, already below the bottom margin of -24, while the hook at -17 is
    // inside.
    LoadObjects(R"({"template": "Elements/Hook", "position": [0, -17]},
                   {"template": "Elements/Candy", "position": [0, -26]},
                   {"template": "Elements/Rope", "Rope": {"from": "Hook", "to": "Candy"}})");
    Step(10);
    ASSERT_TRUE(HasCandy());
    One<Rope>().CutAfterPoint(2);
    Step();
    EXPECT_FALSE(HasCandy());
}

TEST_F(Hazards, ABladeCutsChainsButNotItsOwnRopeAndKeepsItsReachWhenTheRootShrinks) {
    // The chain runs vertically at x = 1.1, beside the blade rather than through its centre, so a
    // reach scaled down with the root could miss it.
    LoadObjects(R"({"template": "Elements/Blade"},
                   {"template": "Elements/Hook", "name": "A", "position": [-5, 5]},
                   {"template": "Elements/Hook", "name": "B", "position": [1.1, 5]},
                   {"template": "Elements/Hook", "name": "C", "position": [1.1, -5]},
                   {"template": "Elements/Rope", "name": "Own", "Rope": {"from": "A", "to": "Blade"}},
                   {"template": "Elements/UncuttableRope", "name": "Chain", "Rope": {"from": "B", "to": "C"}})");
    DisplaceRoot();
    Step(3);
    EXPECT_FALSE(Named<Rope>("Own").IsCut());
    EXPECT_TRUE(Named<Rope>("Chain").IsCut());
}

TEST_F(Hazards, ABombPushesOnceHoweverManyStepsTheFrameHolds) {
    LoadObjects(fmt::format(R"({}, {{"template": "Elements/Bomb", "position": [-1.5, 0]}})", kHoveringCandy));
    for (int step = 0; step < 3; ++step) {
        StepOrder::StepAll(PHYSICS_STEP_DELTA);
    }
    EXPECT_FALSE(ObjectTracker::Exists<Bomb>());
    // This is the speed from a single push; a second push in the later steps would change it.
    EXPECT_NEAR(PointOf("Candy").velocity().x, 0.85f, 1e-4f);
}

TEST_F(Hazards, ABombSwitchedOnAgainIsSteppedFromTheNextStep) {
    LoadObjects(
        fmt::format(R"({}, {{"template": "Elements/Bomb", "name": "Bomb", "position": [-1.5, 0]}})", kHoveringCandy));
    SceneObject& bomb = Named<Bomb>("Bomb").Object();
    bomb.SetActive(false);
    for (int step = 0; step < 3; ++step) {
        StepOrder::StepAll(PHYSICS_STEP_DELTA);
    }
    // Exactly zero, since an inactive bomb must not push at all during the three steps.
    EXPECT_EQ(PointOf("Candy").velocity().x, 0.0f);
    bomb.SetActive(true);
    for (int step = 0; step < 3; ++step) {
        StepOrder::StepAll(PHYSICS_STEP_DELTA);
    }
    EXPECT_FALSE(ObjectTracker::Exists<Bomb>());
    EXPECT_NEAR(PointOf("Candy").velocity().x, 0.85f, 1e-4f);
}

TEST_F(Hazards, BombsThatTouchBurstTogetherAndSpareWhatIsPinnedOrFar) {
    // A and B are 1.5 apart, while Fixed is about 3.04 from B and the candy 6.5 from it, so the
    // candy gets only a faint push.
    LoadObjects(fmt::format(R"({},
        {{"template": "Elements/Bomb", "name": "A", "position": [-8, 0]}},
        {{"template": "Elements/Bomb", "name": "B", "position": [-6.5, 0]}},
        {{"template": "Elements/Bomb", "name": "Fixed", "position": [-7, 3]}})",
                            kHoveringCandy));
    int bursts = 0;
    // The subscriptions are kept in locals so that the handlers stay connected through the steps.
    // Fixed has none, so the count covers A and B alone.
    const Subscription a = Named<Bomb>("A").onExploded.Connect([&] { ++bursts; });
    const Subscription b = Named<Bomb>("B").onExploded.Connect([&] { ++bursts; });
    Step(3);
    EXPECT_EQ(bursts, 2);
    EXPECT_EQ(PointOf("Fixed").position, Vec2(-7, 3));
    EXPECT_GT(PointOf("Candy").velocity().x, 0.0f);
    EXPECT_LT(PointOf("Candy").velocity().x, 0.1f);
}

TEST_F(Hazards, ARecordCarriesWhatLiesOnItAtALimitedSpeedAndCoastsToAStop) {
    // Both hooks can be carried, so only distance tells them apart: 3 lies on the record and 7
    // beyond it.
    LoadObjects(R"({"template": "Elements/RotatingRecord"},
        {"template": "Elements/Hook", "name": "On", "position": [3, 0], "RotatingChildElement": {}},
        {"template": "Elements/Hook", "name": "Off", "position": [0, 7], "RotatingChildElement": {}})");
    DisplaceRoot();
    Press({5.8f, 0});
    for (const float degrees : {20.0f, 40.0f, 60.0f, 80.0f}) {
        MoveFinger(Direction(degrees) * 5.8f);
    }
    const RotatingRecord& record = One<RotatingRecord>();
    // The expected value is about -3.92. Its sign is opposite to that of the local angle, which
    // grows as the finger turns the record.
    EXPECT_NEAR(record.angularVelocity(), -(9.0f - 70.0f / 60.0f) / 2.0f, 1e-3f);
    Release();
    Step(10);
    EXPECT_EQ(record.angularVelocity(), 0.0f);
    EXPECT_GT(record.Object().LocalAngle(), 15.0f);
    // Comparing with the record's final angle keeps this check independent of how far it coasted.
    EXPECT_LT(Distance(PointOf("On").position, Direction(record.Object().LocalAngle()) * 3.0f), 1e-3f);
    EXPECT_EQ(PointOf("Off").position, Vec2(0, 7));
}

TEST_F(Hazards, ABubbleLeavesItsRecordWhenItCatchesTheCandy) {
    LoadObjects(R"({"template": "Elements/RotatingRecord"}, {"template": "Elements/Candy", "position": [0, 3]},
        {"template": "Elements/Bubble", "position": [0, 3], "RotatingChildElement": {}})");
    // The bubble has to catch the candy before the drag begins, or the record would carry it away.
    Step(2);
    Press({5.8f, 0});
    for (int degrees = 10; degrees < 120; degrees += 10) {
        MoveFinger(Direction(static_cast<float>(degrees)) * 5.8f);
    }
    // Still riding at radius 3, the bubble would have swung away from x = 0 as the record turned.
    EXPECT_NEAR(Level().Object().FindInChildren("Bubble")->LocalPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(PointOf("Candy").position.x, 0.0f, 1e-4f);
}

}  // namespace

}  // namespace Tandwick
