/*
 * Checks the elements that move a candy by force: magnets, an attractor, pumps, rockets, steam and
 * switched gravity. Most scenes come from LoadWithCandy, which returns the material point of the
 * candy, and the tests read its position and velocity after taps or direct calls. Where two
 * elements compete for the candy, the test checks that the later one takes over and that the
 * earlier one lets go.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Attractor/ObjectsAttractor.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/BouncerTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/BubbleTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcher.h"
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcherEnvironmentButton.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPathTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/Magnet/Magnet.h"
#include "Game/Scenes/Gameplay/GameplayElements/Pump/Pump.h"
#include "Game/Scenes/Gameplay/GameplayElements/Pump/PumpAnimations.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rocket/Rocket.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/SteamPipe/SteamPipe.h"
#include "Game/Scenes/Gameplay/Hints/HintsPlayer.h"
#include "Support/LevelTest.h"

namespace Tandwick {

namespace {

class PushAndPull : public LevelTest {
protected:
    // The objects must not be empty, because a comma follows them in the list. The returned point
    // belongs to the level just loaded, so it must not be used after another load.
    MaterialPoint& LoadWithCandy(std::string_view objects, Vec2 position) {
        LoadObjects(fmt::format(R"({}, {{"template": "Elements/Candy", "position": [{}, {}]}})", objects, position.x,
                                position.y));
        DisplaceRoot();
        return PointOf("Candy");
    }
};

TEST_F(PushAndPull, OneMagnetHoldsAtATimeAndGivesTheWeightBack) {
    const MaterialPoint& candy = LoadWithCandy(R"({"template": "Elements/Magnet", "name": "A", "position": [-6, 0]},
        {"template": "Elements/Magnet", "name": "B", "position": [6, 0]})",
                                               {0, 0});
    const float weight = candy.gravityMultiplier;
    Tap({-6, 0});
    // Switching B on has to switch A off, otherwise the candy would hang between two pulls instead
    // of resting 2.05 from the centre of B.
    Tap({6, 0});
    Step(90);
    EXPECT_FALSE(Named<Magnet>("A").isActive());
    EXPECT_NEAR(Distance(candy.position, {6, 0}), 2.05f, 1e-3f);
    EXPECT_LT(Length(candy.velocity()), 1e-5f);
    Tap({6, 0});
    // Compared exactly: the magnet has to restore the old multiplier, not one that is merely
    // close.
    EXPECT_EQ(candy.gravityMultiplier, weight);
}

TEST_F(PushAndPull, MagnetDrawsABubbleDownAndATapFreesItWithoutPopping) {
    const MaterialPoint& candy = LoadWithCandy(
        R"({"template": "Elements/Magnet", "position": [4, -4]}, {"template": "Elements/Bubble"})", {0, 0});
    Tap({4, -4});
    Step(120);
    ASSERT_TRUE(One<Magnet>().HasSnapedTarget(One<MagnetTarget>()));
    // The tap hits both the bubble and the magnet's hold on it. The hold is released first, so the
    // bubble survives this tap.
    Tap(candy.position);
    EXPECT_FALSE(One<Magnet>().isActive());
    EXPECT_TRUE(One<BubbleTarget>().insideBubble());
}

TEST_F(PushAndPull, AttractorStopsAndMagnetTurnsToTheWholeCandyAfterAMerge) {
    LoadObjects(R"({"template": "Elements/ObjectsAttractor"}, {"template": "Elements/Magnet", "position": [0, 5]},
        {"template": "Elements/CandyLeft", "position": [-2, 12]}, {"template": "Elements/CandyRight", "position": [2, 12]})");
    // The halves start 4 apart and are pulled together into one candy, after which the attractor
    // has switched itself off. The magnet is activated after the merge and has to find the target
    // of the whole candy.
    One<ObjectsAttractor>().ToggleAttraction();
    Step(30);
    ASSERT_EQ(ObjectTracker::Count<Candy>(), 1);
    EXPECT_FALSE(One<ObjectsAttractor>().attractorEnabled());
    One<Magnet>().Activate();
    Step(60);
    EXPECT_TRUE(One<Magnet>().HasSnapedTarget(One<MagnetTarget>()));
}

TEST_F(PushAndPull, PumpReachesOnlyItsStripAndTriplesOnAPath) {
    MaterialPoint& candy = LoadWithCandy(R"({"template": "Elements/Pump"})", {});
    // Placing the candy without a velocity clears the push before it, so the returned speed comes
    // from one activation. No step runs in between, which leaves gravity and drag out of it.
    const auto pushAt = [&](Vec2 position) {
        candy.PlaceAt(position);
        One<Pump>().Activate();
        return candy.velocity().x;
    };
    // In turn: behind the pump, too close, just too far, and too far to the side. The point at
    // (14, -2.5) below is just inside on both axes.
    for (const Vec2& outside : {Vec2(-3, 0), Vec2(0.5f, 0), Vec2(14.1f, 0), Vec2(5, 2.7f)}) {
        EXPECT_EQ(pushAt(outside), 0) << outside.x;
    }
    EXPECT_NEAR(pushAt({14, -2.5f}), 0.06f, 1e-4f);
    One<MagicPathTarget>().OnCapturedByMagicPath();
    EXPECT_NEAR(pushAt({14, 0}), 0.18f, 1e-4f);
    EXPECT_FALSE(One<Pump>().OnTouchDown(0, {}));
}

TEST_F(PushAndPull, APumpPlaysAPuffThatHasStoppedAgainAndMakesAnotherOnlyForOneThatOverlaps) {
    LoadObjects(R"({"template": "Elements/Pump"})");
    PumpAnimations& pump = *Level().Object().GetAllInChildren<PumpAnimations>().at(0);
    // With true the search also finds inactive objects, so puffs counts those waiting for reuse
    // while playing leaves them out.
    const auto puffs = [&] { return Level().Object().GetAllInChildren<ParticleSystemPoolObject>(true); };
    const auto playing = [&] { return Level().Object().GetAllInChildren<ParticleSystemPoolObject>().size(); };

    pump.OnSpawnPumpParticles();
    Step(5);
    pump.OnSpawnPumpParticles();
    Step(5);
    EXPECT_EQ(puffs().size(), 2u);
    EXPECT_EQ(playing(), 2u);

    RunSeconds(3);
    EXPECT_EQ(playing(), 0u) << "a puff that has stopped waits";
    const auto made = puffs();
    pump.OnSpawnPumpParticles();
    Step(5);
    // Compares the objects themselves, not their number, so replacing an old puff by a new one
    // would fail too.
    EXPECT_EQ(puffs(), made);
    EXPECT_EQ(playing(), 1u);
}

TEST_F(PushAndPull, RocketSkipsOneThrustAfterABounceAndYieldsToTheNext) {
    const MaterialPoint& candy = LoadWithCandy(R"({"template": "Elements/Rocket", "name": "A", "position": [-8, 0]},
        {"template": "Elements/Rocket", "name": "B", "position": [6, 0], "rotation": 90})",
                                               {-8, 0.1f});
    // A Ref turns false once its object is destroyed, which the last check relies on. A plain
    // reference would dangle there.
    const Ref<Rocket> first = Named<Rocket>("A");
    Step(10);
    ASSERT_EQ(first->state(), RocketState::Active);
    // The thrust is missing in the second step after the bounce: the speed changes by drag alone
    // there and grows again in the third.
    One<BouncerTarget>().Bounce({});
    Step();
    const float speed = candy.velocity().x;
    Step();
    EXPECT_NEAR(candy.velocity().x, speed * candy.drag, 1e-5f);
    Step();
    EXPECT_GT(candy.velocity().x, speed);

    // By now the candy has flown from -8 to the second rocket at 6. That one points up, so an
    // upward speed shows that it has taken over.
    Step(90);
    EXPECT_EQ(first->state(), RocketState::Exhausting);
    EXPECT_GT(candy.velocity().y, 0.1f);
    Step(120);
    EXPECT_FALSE(first);
}

TEST_F(PushAndPull, LauncherQueuesOneTurnAtMost) {
    LoadObjects(R"({"template": "Elements/RocketLauncher", "rotation": 90})");
    // The first tap starts a turn, the second waits for it and the third is dropped. Had it
    // counted too, the rocket would have turned on past facing right.
    Tap({});
    Tap({});
    Tap({});
    Step(30);
    EXPECT_LT(Distance(Vec2(One<Rocket>().Object().Right()), {1, 0}), 1e-4f);
}

TEST_F(PushAndPull, SteamFloatsTheCandyAtEachModesHeight) {
    const MaterialPoint& candy = LoadWithCandy(R"({"template": "Elements/SteamPipe"})", {1, 3});
    // A tap after each check selects the next mode, and the fourth height shows that the third
    // mode leads back to the first. The candy starts 1 to the side and has to be centred as well.
    for (const float height : {4.5f, 8.5f, 12.5f, 4.5f}) {
        Step(240);
        EXPECT_LT(Distance(candy.position, {0, height}), 0.1f) << height;
        Tap({});
    }
}

TEST_F(PushAndPull, GravityKeyFlipsOnceAPressAndAReplayFlipsAlone) {
    LoadObjects(R"({"template": "Elements/GravityButton"})");
    Press({});
    // The key stays down for many steps, and a flip repeated while it is held could undo the first
    // one.
    Step(31);
    EXPECT_TRUE(GravitySwitcherEnvironmentButton::isGravityFlipped());
    Release();
    Tap({});
    EXPECT_FALSE(GravitySwitcherEnvironmentButton::isGravityFlipped());

    Load("Debug/GravitySwitcher");
    One<HintsPlayer>().Launch(Level().hint);
    // A flip from outside the running replay is refused with the logged message, and the replay
    // still goes on to win the level.
    One<GravitySwitcher>().FlipGravity();
    EXPECT_TRUE(Logged("Shouldn't be possible to click on gravity button"));
    Step(300);
    EXPECT_TRUE(IsWon());
}

}  // namespace

}  // namespace Tandwick
