/*
 * Plays small levels built from JSON and checks how grabbing hooks, sliders and rope guns tie,
 * move, wind and lose their ropes. A test loads its objects, drives them with simulated touches
 * and steps of the simulation, then reads the rope or the component that owns it. Lengths and
 * heights are compared after a known number of steps, so the step counts, speeds and delays in the
 * tests belong together and have to change together.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Hook/Hook.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Audio/AudioSource.h"
#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHook.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/RopeGun/RopeGun.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Support/LevelTest.h"

namespace Tandwick {
namespace {

using Hooks = LevelTest;

TEST_F(Hooks, GrabbingHookTiesTheFirstTargetOnceAndTheRopeHoldsInThatStep) {
    // First starts exactly at the radius of 4 and Second is nearer, at 3, yet the rope has to go
    // to First, so distance does not decide. Second is pinned and thus stays within reach for the
    // rest of the test.
    LoadObjects(R"({"template": "Elements/GrabbingHook", "GrabbingHook": {"radius": 4}},
        {"template": "Elements/Candy", "name": "First", "position": [0, -4]},
        {"template": "Elements/Candy", "name": "Second", "position": [3, 0], "MaterialPointAttached": {"pinned": true}})");
    Step();
    EXPECT_FALSE(One<Rope>().links().empty());
    EXPECT_TRUE(One<Rope>().HoldsElement(*Level().Object().FindInChildren("First")));
    EXPECT_TRUE(Named<GrabbingHook>("GrabbingHook").grabbing());

    // Crosses the rope between the hook at 0 and the candy near -4. A second later no rope exists
    // although Second is still in reach, which shows that the hook does not grab again.
    Swipe({-1, -2.5f}, {1, -2.5f});
    RunSeconds(1);
    EXPECT_TRUE(Named<GrabbingHook>("GrabbingHook").used());
    EXPECT_FALSE(ObjectTracker::Exists<Rope>());
}

TEST_F(Hooks, SliderFollowsTheFingerNoFasterThanItsSpeedAndRetiresWithItsRope) {
    // Rotated by 90, the rail runs upwards, so the offset of the rider is its height: it starts at
    // 1 and ends at 5.
    LoadObjects(R"({"template": "Elements/SliderWithHook", "name": "Rail", "rotation": 90,
                    "SliderWithHook": {"length": 5, "initialOffset": 1, "maxSpeed": 12, "inertia": 99}},
        {"template": "Elements/Candy", "position": [0, -4]},
        {"template": "Elements/Rope", "Rope": {"from": "Rail/Rider", "to": "Candy"}})");
    DisplaceRoot();
    const auto height = [&] { return PointOf("Rider").position.y; };
    Press({0, 1});
    EXPECT_NEAR(height(), 1, 1e-3f);
    EXPECT_TRUE(Named<AudioSource>("Rope").IsPlaying());
    MoveFinger({0, 2});
    // The finger jumps to 12, but maxSpeed 12 at 60 steps a second allows 0.2 a step, so the rider
    // gets from 1 to 1.2.
    MoveFinger({3, 12});
    EXPECT_NEAR(height(), 1.2f, 1e-3f);
    // 25 steps of 0.2 would lead to 6.2, so the rider is stopped by the end of the rail at 5.
    Step(25);
    EXPECT_NEAR(height(), 5, 1e-3f);
    MoveFinger({3, 10});
    EXPECT_NEAR(height(), 4.8f, 1e-3f) << "turning back drops what was pushed against the end";
    Release();
    Step(5);
    EXPECT_NEAR(height(), 4.8f, 1e-3f);

    // The swipe starts on the rider and would drag it down if the slider still took touches
    // without its rope.
    One<Rope>().CutAfterPoint(2);
    Swipe({0, 4.8f}, {0, 0});
    EXPECT_NEAR(height(), 4.8f, 1e-3f);
}

TEST_F(Hooks, SliderWithoutARopeStaysUsableOnlyWhileItMayGrab) {
    for (const auto& [kind, moves] : {std::pair{"SliderWithHook", false}, {"SliderWithGrabbingHook", true}}) {
        LoadObjects(fmt::format(R"({{"template": "Elements/{}"}})", kind));
        Swipe({0, 0}, {3, 0}, 10);
        EXPECT_EQ(One<SliderWithHook>().currentOffset() > 1, moves) << kind;
    }
}

class RopeGuns : public LevelTest {
protected:
    // The fields land inside the braces of the gun, and the doubled braces are literal ones for
    // fmt. The candy is pinned 5 below, so a fresh rope is 5 long, and the step lets the gun take
    // aim before a test taps it.
    void LoadGun(std::string_view fields) {
        LoadObjects(fmt::format(R"({{"template": "Elements/PullingRopeGun", "RopeGun": {{{}}}}},
            {{"template": "Elements/Candy", "position": [0, -5], "MaterialPointAttached": {{"pinned": true}}}})",
                                fields));
        Step();
    }
};

TEST_F(RopeGuns, AimsShootsAndPullsAfterItsDelayDownToItsMinimum) {
    LoadGun(R"("pullingDelay": 1, "pullingSpeed": 2, "pullingMinLength": 2)");
    EXPECT_NEAR(Level().Object().FindInChildren("Needle")->LocalAngle(), -90, 0.01f);
    Tap({0.5f, 0});
    // Still within the delay of one second, so nothing has been wound yet.
    Step(50);
    EXPECT_FLOAT_EQ(One<Rope>().CustomRopeLength(), 5);
    // About one and a half seconds after the shot: one second of delay, then half a second at
    // speed 2 winds in 1, from 5 to 4. The tolerance covers two steps of 1/30.
    Step(38);
    EXPECT_NEAR(One<Rope>().CustomRopeLength(), 4, 0.07f);
    EXPECT_GT(One<Rope>().links()[3]->mass, One<Rope>().LinkMass());

    EXPECT_TRUE(Named<FeedbackPlayer>("Winder").IsPlaying());
    Simulation().SetPaused(true);
    EXPECT_FALSE(Named<FeedbackPlayer>("Winder").IsPlaying());
    Simulation().SetPaused(false);
    Step(200);
    EXPECT_NEAR(One<Rope>().CustomRopeLength(), 2, 1e-4f);
}

TEST_F(RopeGuns, TapsSwitchAManualOneOnAndOff) {
    LoadGun(R"("manuallyActivated": true, "pullingSpeed": 1)");
    // The first tap shoots and leaves the length at 5, the second winds for about a second to 4,
    // and the third stops it there.
    for (const float length : {5.0f, 4.0f, 4.0f}) {
        Tap({0, 0});
        Step(58);
        EXPECT_NEAR(One<Rope>().CustomRopeLength(), length, 0.01f);
    }
}

TEST_F(RopeGuns, AManualOneEnabledAgainAfterItsShotTakesNoTaps) {
    LoadGun(R"("manuallyActivated": true, "pullingSpeed": 1)");
    Tap({0, 0});
    RopeGun& gun = One<RopeGun>();
    gun.SetEnabled(false);
    gun.SetEnabled(true);
    Tap({0, 0});
    Step(58);
    EXPECT_NEAR(One<Rope>().CustomRopeLength(), 5, 0.01f);
}

TEST_F(RopeGuns, ShootsOnlyAtATargetInTheSimulation) {
    LoadGun("");
    PointOf("Candy").Destroy();
    Tap({0, 0});
    Step();
    EXPECT_EQ(ObjectTracker::Count<Rope>(), 0);
    EXPECT_FALSE(One<RopeGun>().IsActivated());
}

TEST_F(RopeGuns, ShootsAgainOnlyIfItMay) {
    for (const bool again : {false, true}) {
        LoadGun(fmt::format(R"("canShotAgain": {})", again));
        Tap({0, 0});
        // Cuts the first rope, which still exists when the ropes are counted. A second shot
        // therefore gives 2, and a refused one leaves 1.
        Swipe({-2, -3.5f}, {2, -3.5f});
        Tap({0, 0});
        EXPECT_EQ(ObjectTracker::Count<Rope>(), again ? 2 : 1);
    }
}

}  // namespace
}  // namespace Tandwick
