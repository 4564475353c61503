/*
 * Plays small levels built from JSON and checks how frame time becomes physics steps, what the two
 * kinds of pause hold back, how moving objects travel, and which paths and frames are drawn. A
 * test loads its objects, steps or runs frames, then reads the simulation, the clock or a named
 * object. Loading again starts the step count and the clock afresh, so one test can compare
 * several runs. The drawn lines are expected with the authoring fixture and not in play.
 */
#include <gmock/gmock.h>

#include "Engine/Geometry/Collider.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Game/Levels/LevelImport/LevelImport.h"
#include "Game/Scenes/Gameplay/Hints/HintsRecorder.h"
#include "Game/Scenes/Gameplay/Logic/GameTime.h"
#include "Game/Scenes/Gameplay/Logic/MovingObject.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Gameplay/Utils/CollisionUtils.h"
#include "Support/LevelTest.h"

namespace Tandwick {
namespace {

using Simulating = LevelTest;

// Only whole steps are taken, and a frame too short for one counts towards later frames. The
// expected values are totals after each frame, not steps per frame: with frames of 1/30 s, 1, 3
// and 5 mean one step, then two, then two.
TEST_F(Simulating, FramesBecomeWholeSteps) {
    struct Case {
        float frame;
        std::vector<int> stepsSoFar;
    };
    for (const Case& c :
         {Case{1 / 60.0f, {1, 2, 3}}, Case{0.005f, {0, 0, 1}}, Case{1 / 30.0f, {1, 3, 5}}, Case{0.1f, {5, 11}}}) {
        LoadObjects("");
        for (const int steps : c.stepsSoFar) {
            RunFrame(c.frame);
            EXPECT_EQ(Simulation().simulationStep(), steps) << c.frame;
        }
    }
}

// The simulation's pause stops the steps themselves, and the 30 asked for are not made up
// afterwards. The clock's pause stops only the clock: 2 steps with it running and 3 with it held
// give step 5 at the time of 2 steps.
TEST_F(Simulating, PauseStopsTheStepsAndSavesNoTimeUp) {
    LoadObjects("");
    Simulation().SetPaused(true);
    Step(30);
    Simulation().SetPaused(false);
    Step(2);
    One<GameTime>().isPaused = true;
    Step(3);
    EXPECT_EQ(Simulation().simulationStep(), 5);
    EXPECT_EQ(One<GameTime>().timeSinceGameStart(), 2 * PHYSICS_STEP_DELTA);
}

TEST_F(Simulating, HintsAreRecordedOnlyWhenAuthoring) {
    LoadObjects("");
    One<HintsRecorder>().StartRecording();
    Tap({0, 0});
    EXPECT_TRUE(Logged("Can only record hints in editor mode!"));
    EXPECT_TRUE(One<HintsRecorder>().currentRecording().inputEvents.empty());
    EXPECT_FALSE(One<HintsRecorder>().recording());
    EXPECT_TRUE(Simulation().journal().lines().empty()) << "a player's play keeps no journal";
}

TEST_F(Simulating, MovingObjectLoopsOrStops) {
    LoadObjects(R"(
        {"name": "Loops", "position": [3, 0], "MovingObject": {"movementNodes": [
            {"position": [1, 0]}, {"position": [1, 1], "angle": 90}]}},
        {"name": "Stops", "MovingObject": {"stopAtLastNode": true, "movementNodes": [
            {"position": [1, 0], "ease": "OutBack"}, {"position": [1, 1], "angle": 90}]}},
        {"name": "Jumps", "MovingObject": {"movementNodes": [
            {"position": [2, 0], "duration": 0}, {"position": [0, 0]}]}})");
    struct Case {
        const char* name;
        float time;
        Vec2 position;
        float angle;
    };
    // Node positions are offsets from the object's own place, so Loops goes from (3, 0) over (4,
    // 0) to (4, 1) at 1 s a leg. The way home is √2 long and takes √2 s, so 2.5 + √2 is half a
    // second into the second round.
    const float back = std::sqrt(2.0f);
    // OutBack swings past its target, to about 1.08 at 0.7 of the leg, yet Stops must not leave
    // its node at (1, 0). Jumps has one leg without duration and ends at home, so its loop lasts 1
    // s: time 1 wraps to the start, already at (2, 0), and 2.25 is a quarter of the way back, 2 -
    // 0.5 = 1.5.
    for (const Case& c : {Case{"Loops", 0.5f, {3.5f, 0}, 0}, Case{"Loops", 1.5f, {4, 0.5f}, 45},
                          Case{"Loops", 2 + back / 2, {3.5f, 0.5f}, 45}, Case{"Loops", 2.5f + back, {3.5f, 0}, 0},
                          Case{"Stops", 0.7f, {1, 0}, 0}, Case{"Stops", 9, {1, 1}, 90}, Case{"Jumps", 1, {2, 0}, 0},
                          Case{"Jumps", 2.25f, {1.5f, 0}, 0}}) {
        const MovingObject::Pose pose = Named<MovingObject>(c.name).ResolvePlatformTransform(c.time);
        EXPECT_LT(Distance(pose.position, c.position), 1e-4f) << c.name << " at " << c.time;
        EXPECT_NEAR(pose.angle, c.angle, 0.01f) << c.name << " at " << c.time;
    }
}

// An event level holds its clock while Glumph greets, so that its timers leave the greeting out. Its movers keep pace
// with the steps all the same, as when the level was recorded on its day, or its hint would meet them late.
TEST_F(Simulating, MoversKeepPaceWithTheStepsWhileTheClockIsHeld) {
    // Both runs take 50 steps and differ only in the clock during the first 30, so a mover that
    // read the held clock would end up elsewhere.
    const auto poses = [&](bool holdsClock) {
        LoadObjects(R"({"name": "Track", "MovingObject": {"movementNodes": [{"position": [4, 0], "duration": 2}]}},
                       {"template": "Elements/CircularHook", "position": [0, 6]})");
        One<GameTime>().isPaused = holdsClock;
        Step(30);
        One<GameTime>().isPaused = false;
        Step(20);
        return std::pair(Named<MovingObject>("Track").Object().LocalPosition(), PointOf("CircularHook").position);
    };
    const auto [track, circle] = poses(false);
    const auto [heldTrack, heldCircle] = poses(true);
    EXPECT_EQ(heldTrack, track);
    EXPECT_EQ(heldCircle, circle);
    // A mover reads the time before the clock counts the step.
    EXPECT_NEAR(track.x, 49 * PHYSICS_STEP_DELTA * 2, 1e-4f);
    EXPECT_NEAR(One<GameTime>().timeSinceGameStart(), 20 * PHYSICS_STEP_DELTA, 1e-6f) << "the timers' clock";
}

// The level importer gives a path to a mover that had none, so the loop is measured again for it.
TEST_F(Simulating, MovingObjectTravelsAPathGivenLater) {
    LoadObjects(R"({"name": "Imported", "position": [1, 1], "MovingObject": {}})");
    MovingObject& mover = Named<MovingObject>("Imported");
    // The leg covers 4 units in 2 s and the way home takes 2 s more, so 1 s and 3 s both find the
    // mover at x = 3.
    mover.ProvideNewPath({{.duration = 2, .position = {4, 0}}});
    EXPECT_LT(Distance(mover.ResolvePlatformTransform(1).position, {3, 1}), 1e-4f);
    EXPECT_LT(Distance(mover.ResolvePlatformTransform(3).position, {3, 1}), 1e-4f) << "halfway home";
}

/// The paths that moving objects take, as they are drawn among the elements while levels are made.
std::vector<std::vector<Vec2>> DrawnPaths(const SceneObject& elements) {
    std::vector<std::vector<Vec2>> paths;
    for (const Ref<LineRenderer>& line : elements.GetAllInChildren<LineRenderer>()) {
        std::vector<Vec2>& path = paths.emplace_back();
        // Rounding to hundredths removes float noise, so that points can be compared exactly.
        for (const Vec3& point : line->points) {
            path.emplace_back(std::round(point.x * 100) / 100, std::round(point.y * 100) / 100);
        }
    }
    return paths;
}

class SimulatingWhileAuthoring : public LevelTest {
protected:
    SimulatingWhileAuthoring() : LevelTest({.isAuthoring = true}) {}
};

TEST_F(SimulatingWhileAuthoring, MovingObjectsDrawTheirPathsAndTheirBoxAtEachNode) {
    LoadObjects(R"(
        {"name": "Loops", "position": [3, 0], "BoxCollider": {"size": [2, 1]}, "scale": 2, "MovingObject": {
            "movementNodes": [{"position": [4, 0]}, {"position": [4, 6], "angle": 90}]}},
        {"name": "Stops", "position": [0, -5], "MovingObject": {"stopAtLastNode": true, "movementNodes": [
            {"position": [0, -3]}]}})");
    Step();
    // Boxes at the nodes come before their path. A 2 by 1 box at scale 2 is 4 by 2, so around x =
    // 3 + 4 = 7 it spans 5 to 9; the turn by 90 makes it 2 by 4 at the second node. The scale
    // leaves the path alone. A mover without a collider gets a unit box, and one that stops has no
    // line home.
    const std::vector<std::vector<Vec2>> expected{
        {{5, -1}, {9, -1}, {9, 1}, {5, 1}, {5, -1}},
        {{8, 4}, {8, 8}, {6, 8}, {6, 4}, {8, 4}},
        {{3, 0}, {7, 0}, {7, 6}, {3, 0}},
        {{-0.5f, -8.5f}, {0.5f, -8.5f}, {0.5f, -7.5f}, {-0.5f, -7.5f}, {-0.5f, -8.5f}},
        {{0, -5}, {0, -8}},
    };
    EXPECT_EQ(DrawnPaths(*Named<MovingObject>("Loops").Object().Parent()), expected);
}

TEST_F(Simulating, MovingObjectsDrawNoPathsInPlay) {
    LoadObjects(R"({"name": "Loops", "MovingObject": {"movementNodes": [{"position": [4, 0]}]}})");
    Step();
    EXPECT_TRUE(DrawnPaths(*Named<MovingObject>("Loops").Object().Parent()).empty());
}

TEST_F(Simulating, ContentRectSurroundsTheElementsAndStaysInTheLevel) {
    LevelInfo& level = LoadObjects(R"({"template": "Elements/Hook", "position": [-3, 4]},
        {"template": "Elements/GrabbingHook", "position": [8, -6], "GrabbingHook": {"radius": 3}})");
    level.AdjustContentOffsets(LevelImport::ElementsBounds(level));
    // A hook takes 1 unit to each side and 2 above and below: -3 - 1 = -4 and 4 + 2 = 6. The
    // grabbing hook adds its radius, so the bottom is -6 - 3 - 2 = -11, while the right, 8 + 3 + 1
    // = 12, is cut to the level's edge at 10.
    EXPECT_EQ(level.GetLevelContentRect(), (Rect{{-4, -11}, {10, 6}}));

    LevelInfo& empty = LoadObjects("");
    empty.AdjustContentOffsets(LevelImport::ElementsBounds(empty));
    // With no elements to surround, the rect is the whole level.
    EXPECT_EQ(Level().GetLevelContentRect(), (Rect{{-10, -18}, {10, 18}}));
    EXPECT_EQ((LevelInfo::Metadata{.usedLevels = {"a", "b"}}).GetSuggestedTemplateName(), "a__b");
}

TEST_F(SimulatingWhileAuthoring, TheRootDrawsTheLevelsSizeAndItsContentRect) {
    // Unlike a mover's box, a frame does not repeat its first corner at the end.
    const std::vector<Vec2> size{{-10, -18}, {10, -18}, {10, 18}, {-10, 18}};
    const std::vector<Vec2> content{{-4, 2}, {-2, 2}, {-2, 6}, {-4, 6}};
    LevelInfo& level = LoadObjects(R"({"template": "Elements/Hook", "position": [-3, 4]})");
    level.AdjustContentOffsets(LevelImport::ElementsBounds(level));
    Step();
    EXPECT_THAT(DrawnPaths(Level().Object()), testing::IsSupersetOf({size, content}));
}

TEST_F(Simulating, TheRootDrawsNoFrameInPlay) {
    LoadObjects(R"({"template": "Elements/Hook", "position": [-3, 4]})");
    Step();
    const std::vector<Vec2> size{{-10, -18}, {10, -18}, {10, 18}, {-10, 18}};
    EXPECT_THAT(DrawnPaths(Level().Object()), testing::Not(testing::Contains(size)));
}

}  // namespace
}  // namespace Tandwick
