/*
 * Checks how pads throw the candy back and how they act on rails, hands, candy halves and a
 * one-way wall. The tests build small levels from JSON, put bodies in place with PlaceAt and
 * advance the simulation by a counted number of steps. Velocities are distances per step, so a
 * start, a speed and a step count together tell where a body should be.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/Bouncer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/BouncerTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/Slider/SliderWithObject.h"
#include "Support/LevelTest.h"

namespace Tandwick {

namespace {

class Bouncers : public LevelTest {
protected:
    /// A weightless candy among these objects.
    MaterialPoint& LoadWithCandy(std::string_view objects) {
        LoadObjects(fmt::format(R"({}, {{"template": "Elements/Candy", "position": [0, 12]}})", objects));
        DisplaceRoot();
        // Set before the first step, so the candy rests at (0, 12) until a test places it, and a
        // changed velocity can come only from what it met.
        PointOf("Candy").gravityMultiplier = 0;
        return PointOf("Candy");
    }

    // Counts over the whole level. A one-way wall is made of four bouncers, so 0 means that it is
    // open and 4 that it has closed.
    static int CountEnabled() {
        return std::ranges::count_if(ObjectTracker::Get<Bouncer>(), &Bouncer::bouncingEnabled);
    }
};

TEST_F(Bouncers, EverySideGivesBackItsShareButAtLeastTheMinimum) {
    const struct {
        Vec2 start, velocity, after;
    } cases[] = {
        {{0, 3}, {0.1f, -0.6f}, {0.1f, 0.48f}}, {{0, -2}, {0, 0.2f}, {0, -0.36f}}, {{-4, 0}, {0.7f, 0}, {-0.56f, 0}},
        {{3, 0}, {-0.2f, 0}, {0.36f, 0}},       {{0, 0}, {0, 0.3f}, {0, 0.3f}},  // The way out is free.
    };
    // The second pad shows that two bounces in one step count as one.
    for (const auto& [start, velocity, after] : cases) {
        MaterialPoint& candy =
            LoadWithCandy(R"({"template": "Elements/Bouncer"}, {"template": "Elements/Bouncer", "name": "B"})");
        candy.PlaceAt(start, velocity);
        Step(8);
        EXPECT_LT(Distance(candy.velocity(), after), 1e-4f) << start.x << " " << start.y;
    }
}

TEST_F(Bouncers, RailsAreTakenWhereTheirPadIs) {
    struct Case {
        const char* kind;
        Vec2 fromPad;
        bool taken;
    };
    for (const Case& c :
         {Case{"SliderWithBouncer", {1.5f, 1}, true}, Case{"SliderWithBigBouncer", {3.5f, 0.5f}, true},
          Case{"SliderWithBigBouncer", {-3.5f, -0.5f}, true}, Case{"SliderWithBigBouncer", {0, 2}, false}}) {
        LoadObjects(fmt::format(R"({{"template": "Elements/{}", "position": [-4, 0], "rotation": 30}})", c.kind));
        DisplaceRoot();
        Step();
        const Vec2 pad = PointOf("Rider").position;
        // The offset is given in the slider's own axes and turned by its 30 degrees, so (3.5, 0.5)
        // means far along the pad wherever the rail has carried it.
        const Vec2 touch = pad + Rotated(c.fromPad, 30);
        Press(touch);
        MoveFinger(touch + Rotated({1, 0}, 30));
        // The finger ends 2 units further along the rail. A pad that was taken follows by more
        // than 0.5 within the steps before the release, and one that was missed stays.
        MoveFinger(touch + Rotated({2, 0}, 30));
        Step(5);
        Release();
        EXPECT_EQ(One<SliderWithBouncer>().currentOffset() > 0.5f, c.taken) << c.kind << " " << c.fromPad.x;
    }
}

TEST_F(Bouncers, JumpAcrossThePadIsNoBounce) {
    MaterialPoint& candy = LoadWithCandy(R"({"template": "Elements/Bouncer"})");
    Step(2);
    // The candy goes from y 12 to -5 in one move, right across the pad at 0. A test of the line
    // between the two places would see a hit, so the velocity must stay zero.
    candy.PlaceAt({0, -5});
    Step(2);
    EXPECT_EQ(candy.velocity(), Vec2());
}

TEST_F(Bouncers, BounceKnocksTheCandyOutOfAHand) {
    MaterialPoint& candy =
        LoadWithCandy(R"({"template": "Elements/RoboHand", "RoboHandSegment": {"length": 4, "angle": 180}})");
    const SceneObject& body = One<Candy>().Object();
    candy.PlaceAt({-4, 0});
    Step(10);
    // Without a hand holding the candy first, the last check would pass even if the bounce did
    // nothing.
    ASSERT_TRUE(RoboHandTarget::FindHolder(body));
    One<BouncerTarget>().Bounce({0, -0.3f});
    EXPECT_FALSE(RoboHandTarget::FindHolder(body));
}

TEST_F(Bouncers, HalvesDoNotJoinThroughAPad) {
    LoadObjects(R"({"template": "Elements/Bouncer", "rotation": 90, "scale": [1, 0.2]},
        {"template": "Elements/CandyLeft", "position": [-0.5, 0]}, {"template": "Elements/CandyRight", "position": [0.5, 0]})");
    // The pad stands upright between the halves, which are only 1 apart. They keep their gravity
    // here, so they can fall past its end and join there during the later steps.
    Step(15);
    EXPECT_EQ(ObjectTracker::Count<Candy>(), 2);
    Step(20);
    EXPECT_EQ(ObjectTracker::Count<Candy>(), 1);
}

TEST_F(Bouncers, WallClosesOutwardsOnlyAfterARealPassage) {
    MaterialPoint& candy = LoadWithCandy(R"({"template": "Elements/OneWayWall"})");
    Step();
    // A jump from above the wall to below it must not count as a passage, and the log tells that
    // it was recognised.
    candy.PlaceAt({3, -3});
    Step(30);
    EXPECT_TRUE(Logged("Teleportation cancelled"));

    candy.PlaceAt({3, -0.45f}, {0, 0.1f});
    // Ten steps of 0.1 bring the candy from -0.45 to 0.55, into the wall. It then turns back, so
    // no bouncer may close.
    Step(10);
    candy.PlaceAt(candy.position, {0, -0.1f});
    Step(30);
    EXPECT_EQ(CountEnabled(), 0);

    candy.PlaceAt({3, -0.45f}, {0, 0.1f});
    // After 20 steps the candy is at 1.55 and the fourth bouncer has closed but not the first.
    // After 35 it is at 3.05, through the wall, and all four are closed.
    Step(20);
    EXPECT_TRUE(Named<Bouncer>("Fourth").bouncingEnabled());
    EXPECT_FALSE(Named<Bouncer>("First").bouncingEnabled());
    Step(15);
    EXPECT_EQ(CountEnabled(), 4);
}

}  // namespace

}  // namespace Tandwick
