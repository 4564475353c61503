/*
 * Each test builds a small level from JSON text, runs it for a counted number of simulation steps
 * and then reads positions, sounds or live objects. The water's level is read as the height of its
 * point, and floating candies, sources, plugs and snails are judged against it. The later tests
 * use a runtime that draws only when PrepareDraw is called. There the simulation moves on while
 * stream bands and light rays keep their last drawn look, and bubbles must look the same as in a
 * runtime that draws every frame.
 */
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/StreamEffect.h"
#include "Game/Scenes/Gameplay/GameplayElements/Snail/Snail.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/FloatingObject.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterBubbleParticle.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterLightRay.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterSource.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Support/LevelTest.h"

namespace Tandwick {
namespace {

class WaterTest : public LevelTest {
protected:
    using LevelTest::LevelTest;

    float WaterLevel() const { return PointOf("Water").position.y; }
    // Looks the splash up by object name, so it tells only what stands under the level at this
    // moment.
    bool HasSplash() const { return static_cast<bool>(Level().Object().FindInChildren("WaterSplash")); }
};

TEST_F(WaterTest, ACandySplashesOnlyWhenItFallsInFastAndComesToRestAtTheLevel) {
    // From 6 the candy falls in fast enough to splash, from 1 it is too slow, and from -6 it
    // starts below the surface and floats up. All three must end at 0, the level of the water.
    for (const auto& [y, splashes] : {std::pair(6, true), std::pair(1, false), std::pair(-6, false)}) {
        // The doubled braces are fmt's escapes for single ones; only the lone {} takes y.
        LoadObjects(fmt::format(
            R"({{"template": "Elements/Water"}}, {{"template": "Elements/Candy", "position": [0, {}]}})", y));
        Step(60);
        EXPECT_EQ(HasSplash(), splashes) << y;
        Step(300);
        EXPECT_NEAR(PointOf("Candy").position.y, 0.0f, 0.1f) << y;
    }
}

TEST_F(WaterTest, MovingWaterWaitsThenRisesToTheTopEdgeAndFallsSilent) {
    LoadObjects(R"({"template": "Elements/Water", "position": [0, 16],
                    "Water": {"isMoving": true, "waterSpeed": -3, "delayBeforeMoving": 0.5}})");
    // The delay of 0.5 seconds must still hold the water after 25 steps; by step 50 it has run out
    // and the filling sound is on.
    Step(25);
    EXPECT_EQ(WaterLevel(), 16.0f);
    Step(25);
    EXPECT_EQ(One<Water>().soundState(), Water::SoundStates::Fill);
    Step(30);
    // The comparison is exact, so the rise must stop at 18 itself and not overshoot by part of a
    // step.
    EXPECT_EQ(WaterLevel(), 18.0f);
    EXPECT_EQ(One<Water>().soundState(), Water::SoundStates::Idle);
}

TEST_F(WaterTest, SourcesOnlyRaiseItAndPlugsOnlyLowerItEachOnce) {
    // The water starts at 0. The source at 4 lies above it and may raise it, and the plug at -3
    // lies below it and may lower it. The plug at 10 is above the water and must do nothing. The
    // source at 2 is covered while the water stands at 4.
    LoadObjects(R"({"template": "Elements/Water"},
                   {"template": "Elements/WaterSource", "position": [5, 4]},
                   {"template": "Elements/WaterSource", "name": "Drowned", "position": [-5, 2]},
                   {"template": "Elements/WaterPlug", "name": "Dry", "position": [0, 10]},
                   {"template": "Elements/WaterPlug", "position": [0, -3]})");
    DisplaceRoot();
    Step(2);
    Tap({5, 4});
    // The pause falls while the stream is on its way: the 60 paused steps must not bring it
    // nearer, so 20 steps after the pause the target level is still 0.
    Simulation().SetPaused(true);
    Step(60);
    Simulation().SetPaused(false);
    Step(20);
    EXPECT_EQ(One<Water>().GetTargetWaterLevel(), 0.0f) << "the stream has not landed";
    Step(20);
    EXPECT_TRUE(Named<WaterSource>("WaterSource").isActive());
    Step(80);
    EXPECT_FALSE(Named<WaterSource>("WaterSource").isActive());
    Tap({0, 10});
    Step(10);
    EXPECT_EQ(WaterLevel(), 4.0f);

    Tap({0, -3});
    Step(120);
    // By now the water is down at -3, below both sources, yet neither may raise it: the first has
    // been used, and the one at 2 has been under water.
    Tap({5, 4});
    Tap({-5, 2});
    Step(60);
    EXPECT_EQ(WaterLevel(), -3.0f);
}

TEST_F(WaterTest, BubblesStandStillInAPauseAndEndAtTheSurface) {
    LoadObjects(R"({"template": "Elements/Water", "position": [0, -15]})");
    Step(25);
    // The Ref doesn't keep the bubble alive; it turns false once the bubble is gone, which the
    // last check relies on.
    const Ref<WaterBubbleParticle> bubble = One<WaterBubbleParticle>();
    const Vec2 before = bubble->Object().LocalPosition2D();
    Simulation().SetPaused(true);
    Step(120);
    EXPECT_EQ(bubble->Object().LocalPosition2D(), before);
    // Still one bubble: the pause must hold back new ones as well as the movement of this one.
    EXPECT_EQ(ObjectTracker::Count<WaterBubbleParticle>(), 1);
    Simulation().SetPaused(false);
    Step(130);
    EXPECT_FALSE(bubble);
}

TEST_F(WaterTest, OneSnailSinksTheCandyUntilItIsTappedOffAndASecondFallsAway) {
    // The first snail starts where the candy does, and the second waits at -6 on the way down.
    // Only one may still exist once the candy has sunk to about -15.
    LoadObjects(R"({"template": "Elements/Water"}, {"template": "Elements/Candy"},
                   {"template": "Elements/Snail"}, {"template": "Elements/Snail", "position": [0, -6]})");
    DisplaceRoot();
    Step(400);
    EXPECT_NEAR(PointOf("Candy").position.y, -15.0f, 0.3f);
    EXPECT_EQ(ObjectTracker::Count<Snail>(), 1);
    // The candy has sunk, so the tap goes to where it is now and not to where it was placed.
    Tap(PointOf("Candy").position);
    Step(400);
    EXPECT_NEAR(PointOf("Candy").position.y, 0.0f, 0.1f);
    EXPECT_FALSE(ObjectTracker::Exists<Snail>());
}

TEST_F(WaterTest, ASnailComesOffACandyThatIsGone) {
    LoadObjects(R"({"template": "Elements/Candy"}, {"template": "Elements/Snail"})");
    Step(2);
    std::vector<bool> pops;
    // The handler runs only while this Subscription lives, so it must be a named variable that
    // outlasts the steps below.
    const Subscription popping = One<Snail>().onPopped.Connect([&](bool byFinger) { pops.push_back(byFinger); });
    One<Candy>().DestroyCandy();
    Step(5);
    // One entry means the snail popped exactly once, and false means that no finger did it.
    EXPECT_EQ(pops, std::vector{false});
}

/// A runtime that draws only when asked, as the level tool's does.
class UndrawnWaterTest : public WaterTest {
protected:
    UndrawnWaterTest() : WaterTest({.drawsEveryFrame = false}) {}
};

TEST_F(UndrawnWaterTest, AStreamsBandFollowsItsFallOnlyForAPicture) {
    LoadObjects(R"({"template": "Elements/Water"}, {"template": "Elements/WaterSource", "position": [5, 4]})");
    Step(2);
    Tap({5, 4});
    Step(60);
    StreamEffect& stream = *Level().Object().GetInChildren<StreamEffect>();
    // Held by reference, so each later look sees the mesh as it is at that time and not a copy
    // from before the first drawing.
    const std::vector<Vertex>& band = stream.Object().Find("Band")->Get<MeshRenderer>()->mesh.vertices;
    EXPECT_TRUE(band.empty());

    // The last vertex stands for the lower end of the band. The call to at() throws if the band is
    // still empty, so it needs a PrepareDraw first.
    const auto bottomOf = [&] { return band.at(band.size() - 1).position.y; };
    SceneManager::Get().PrepareDraw();
    const float landed = bottomOf();
    Step(30);
    // Thirty more steps raise the water, but without a drawing the band must stay as it was.
    EXPECT_EQ(bottomOf(), landed);
    SceneManager::Get().PrepareDraw();
    const float risen = bottomOf();
    EXPECT_GT(risen, landed) << "the band follows the rising water";
    // Forcing a recalculation must change nothing, which shows that the band put off until the
    // drawing is the same as one computed directly.
    stream.RecalculateSplines();
    SceneManager::Get().PrepareDraw();
    EXPECT_EQ(bottomOf(), risen) << "as it would have followed it at once";
}

TEST_F(UndrawnWaterTest, LightRaysMeetTheRisingSurfaceOnlyForAPicture) {
    LoadObjects(R"({"template": "Elements/Water"}, {"template": "Elements/WaterSource", "position": [5, 4]})");
    Step(2);
    Tap({5, 4});
    Step(60);
    const Water& water = *ObjectTracker::GetAny<Water>();
    // Collects the height at which each ray's material cuts its shaft off, read afresh at each
    // call.
    const auto cutOffs = [&] {
        std::vector<float> heights;
        for (const Ref<WaterLightRay>& ray : Level().Object().GetAllInChildren<WaterLightRay>()) {
            heights.push_back(ray->Object().Find("Shaft")->Get<SpriteRenderer>()->material.GetFloat("_BaseHeight"));
        }
        return heights;
    };
    SceneManager::Get().PrepareDraw();
    const float shown = water.currentWaterLevel();
    // Each() also accepts an empty list, so without this check the test would pass with no rays at
    // all.
    ASSERT_THAT(cutOffs(), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(cutOffs(), testing::Each(shown));

    Step(30);
    // Makes sure that the water really rose; otherwise the stale heights would equal the current
    // level and the next check would mean nothing.
    ASSERT_GT(water.currentWaterLevel(), shown);
    EXPECT_THAT(cutOffs(), testing::Each(testing::Ne(water.currentWaterLevel())));
    SceneManager::Get().PrepareDraw();
    EXPECT_THAT(cutOffs(), testing::Each(water.currentWaterLevel()));
}

/// Plays a level's water in a runtime that draws every frame or in one that draws only when asked, as the level
/// tool's, and notes where its bubbles stand, and how large they are, whenever a picture is drawn.
class BubblesPlaythrough final : public LevelTest {
public:
    explicit BubblesPlaythrough(bool drawsEveryFrame) : LevelTest({.drawsEveryFrame = drawsEveryFrame}) {}

    // A flat list with three numbers for each bubble seen: x, y and scale.
    std::vector<float> looks;
    // Counts sightings with a scale below 1, so one shrinking bubble can be counted at several
    // looks.
    int dwindling = 0;

    void Play() {
        LoadObjects(R"({"template": "Elements/Water", "position": [0, -12]})");
        for (int frame = 0; frame < 240; ++frame) {
            Step();
            // Looks at frames 13, 33 and so on up to 233, twelve times in all.
            if (frame % 20 == 13) {
                Look();
            }
        }
    }

private:
    // The test framework requires a body; an empty one lets a plain TEST create this fixture as an
    // ordinary object, twice with different settings.
    void TestBody() override {}

    void Look() {
        if (!Runtime::Settings().drawsEveryFrame) {
            SceneManager::Get().PrepareDraw();
        }
        for (const WaterBubbleParticle& bubble : ObjectTracker::Get<WaterBubbleParticle>()) {
            const Vec3 place = bubble.Object().LocalPosition();
            const float scale = bubble.Object().LocalScale().x;
            looks.insert(looks.end(), {place.x, place.y, scale});
            dwindling += scale < 1.0f ? 1 : 0;
        }
    }
};

TEST(UndrawnWaterBubblesTest, RiseAndDwindleAsInARuntimeThatDrawsEveryFrame) {
    // The playthrough ends with this call and its results are returned by value, so the two
    // runtimes never exist side by side.
    const auto play = [](bool drawsEveryFrame) {
        BubblesPlaythrough playthrough(drawsEveryFrame);
        playthrough.Play();
        return std::pair(playthrough.dwindling, playthrough.looks);
    };
    const auto drawn = play(true);
    const auto undrawn = play(false);
    // These two checks keep the comparison from passing on nothing: some bubble must have been
    // seen shrinking, and more than five sightings of three numbers must be there.
    EXPECT_GT(drawn.first, 0);
    EXPECT_GT(drawn.second.size(), 15u);
    EXPECT_EQ(undrawn, drawn);
}

}  // namespace

}  // namespace Tandwick
