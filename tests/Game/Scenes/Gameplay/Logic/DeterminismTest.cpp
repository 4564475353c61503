/*
 * Checks that the simulation comes to the same state, to the last bit, whatever the frame rate,
 * the place of the level's root or the source of the input. Live play is recorded and replayed in
 * a freshly loaded level, and the two are compared at step 600 by a hash of the state or by the
 * candy's position. The other tests guard what this rests on: gapless records of night lights,
 * steps that allocate no memory, and a debugger that reports the first differing values by step,
 * object and key.
 */
#include "Engine/Data/Files.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeCutter.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/Hints/HintsPlayer.h"
#include "Game/Scenes/Gameplay/Hints/HintsRecorder.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Gameplay/Utils/DeterminismDebugger.h"
#include "Support/AllocationCounter.h"
#include "Support/LevelTest.h"

namespace Tandwick {
namespace {

constexpr int kSteps = 600;

class Determinism : public LevelTest {
protected:
    Determinism() : LevelTest({.isAuthoring = true}) {}

    /// Of the last step, wherever in a frame it falls.
    std::uint64_t PlayAndHash(int framesPerSecond) {
        // Filled in by the step callback and not after the frame, because a slow frame can run on
        // past the wanted step. The simulation must not have reached step 600 before the call, or
        // the loop would never end.
        std::optional<std::uint64_t> hash;
        const Subscription watching = Simulation().onStepCompleted.Connect([&] {
            if (Simulation().simulationStep() == kSteps) {
                hash = StateHash();
            }
        });
        while (!hash) {
            RunFrame(1.0f / static_cast<float>(framesPerSecond));
        }
        return *hash;
    }
};

// If this fails, recorded solutions may no longer win. Verify every level before pinning another hash.
TEST_F(Determinism, StateIsPinnedAtAnyFrameRateAndWhereverTheRootIs) {
    constexpr std::uint64_t kPinnedHash = 0x83c60641d2abc3be;
    using enum InputEventType;
    const HintLevelRecord touches{
        .recordLength = kSteps,
        .inputEvents = {{10, 0, {8, 13}, {}, TouchDown},
                        {11, 0, {7, 13.5f}, {8, 13}, Drag},
                        {20, 0, {7, 13.5f}, {}, TouchUp},
                        {300, 0, {7, 4}, {}, TouchDown},
                        {301, 0, {7, 4}, {}, TouchUp}},
        .starCollectedSteps = {76},
        .ropeCuts = {{40, 0, 3}, {41, 1, 2}, {400, 2, 5}, {421, 3, 1}},
    };
    // The first run is the plain one; the other three also move the root, so the hash must depend
    // on neither.
    for (const int framesPerSecond : {60, 30, 144, 7}) {
        SCOPED_TRACE(framesPerSecond);
        Load("Tests/Pinned");
        if (framesPerSecond != 60) {
            DisplaceRoot();
        }
        One<HintsPlayer>().Launch(touches);
        EXPECT_EQ(PlayAndHash(framesPerSecond), kPinnedHash);
        EXPECT_TRUE(One<Candy>().isWhole());
        // Shows that the star was really collected and the replay didn't just pass it by.
        EXPECT_FALSE(ObjectTracker::Exists<Star>());
    }
    // Covers all four runs: a star collected at another step than 76, for example, would have been
    // logged.
    EXPECT_FALSE(Logged("[Hints]"));
}

TEST_F(Determinism, ReplayOfLiveTouchesReachesTheSameState) {
    Load("Tests/Pinned");
    DisplaceRoot();
    One<HintsRecorder>().StartRecording();
    Swipe({8, 13}, {5, 14}, 12);
    Swipe({-9, 10.5f}, {-6, 11.5f});
    Tap({7, 4});
    const std::uint64_t live = PlayAndHash(60);
    const HintLevelRecord record = One<HintsRecorder>().currentRecording();
    // Of the three gestures only one cuts a rope, and the recording must say so.
    EXPECT_EQ(record.ropeCuts.size(), 1u);
    EXPECT_EQ(record.candyPositions.size(), 10u);

    Load("Tests/Pinned");
    // The record goes through its JSON form and back, so every number has to survive being written
    // as text exactly.
    One<HintsPlayer>().Launch(FromJson<HintLevelRecord>(ToJson(record, JsonStyle::Authored), JsonStyle::Authored));
    // Recorded live at 60 frames per second and replayed at 30.
    EXPECT_EQ(PlayAndHash(30), live);
}

TEST_F(Determinism, ReplayRepeatsWaterLevelsAndNightCollisionsAtTheirSteps) {
    constexpr std::string_view kSwing = R"(
        {"template": "Elements/Hook", "position": [0, 12]}, {"template": "Elements/Candy", "position": [-7, 8]},
        {"template": "Elements/NightLight", "position": [0, 4]},
        {"template": "Elements/Rope", "Rope": {"from": "Hook", "to": "Candy"}},
        {"template": "Elements/Rope", "Rope": {"from": "Hook", "to": "NightLight"}},
        {"template": "Elements/Water"}, {"template": "Elements/WaterSource", "position": [8, 5]})";
    for (const std::string_view night : {"Night", "NightWithSoftCollisions"}) {
        SCOPED_TRACE(night);
        const std::string objects = fmt::format(R"({{"template": "Elements/{}"}}, {})", night, kSwing);
        // Notes the position in its own callback at step 600, because by the time PlayAndHash
        // returns, the frame may have gone further.
        const auto finalCandyPosition = [this](int framesPerSecond) {
            Vec2 position;
            const Subscription watching = Simulation().onStepCompleted.Connect([&] {
                if (Simulation().simulationStep() == kSteps) {
                    position = PointOf("Candy").position;
                }
            });
            PlayAndHash(framesPerSecond);
            return position;
        };
        LoadObjects(objects);
        One<HintsRecorder>().StartRecording();
        Step(60);
        Tap({8, 5});
        const Vec2 live = finalCandyPosition(60);
        HintLevelRecord record = One<HintsRecorder>().currentRecording();
        // The recording wasn't ended by a win, so its length is set by hand to cover the whole
        // replay.
        record.recordLength = kSteps;
        // These two checks make sure that the record holds what the test is about: one change of
        // the water level and at least one collision.
        EXPECT_EQ(record.waterLevelChangesSteps.size(), 1u);
        EXPECT_FALSE(record.customCollisionImpulses.empty());

        LoadObjects(objects);
        One<HintsPlayer>().Launch(record);
        // At 7 frames per second many steps share a frame, yet the recorded changes must still
        // fall on their own steps.
        EXPECT_EQ(finalCandyPosition(7), live);
    }
}

TEST_F(Determinism, NightLightsAreRecordedInEveryStepEvenWhenStill) {
    LoadObjects(R"({"template": "Elements/Night"},
        {"template": "Elements/NightLight", "position": [0, 4], "MaterialPointAttached": {"pinned": true}})");
    One<HintsRecorder>().StartRecording();
    Step(30);
    const auto& lights = One<HintsRecorder>().currentRecording().nightLights;
    // Also keeps the loop below from passing on an empty list.
    ASSERT_GE(lights.size(), 30u);
    for (std::size_t i = 1; i < lights.size(); ++i) {
        // Each record follows the one before by exactly one step, so there are neither gaps nor
        // doubles.
        EXPECT_EQ(lights[i].simulationStep, lights[i - 1].simulationStep + 1);
        EXPECT_EQ(lights[i].nightLightRecords, lights[0].nightLightRecords);
    }
}

TEST_F(Determinism, SteadyStepAllocatesNothing) {
    Load("Tests/Pinned");
    // The finger stays down, so the steps measured below run with a touch in progress.
    Press({0, -10});
    // Lets buffers that grow at first use reach their size before the counting starts.
    Step(5);
    const auto allocations = CountAllocations([] {
        StepOrder::StepAll(PHYSICS_STEP_DELTA);
        One<RopeCutter>().SimulationStep(PHYSICS_STEP_DELTA);
    });
    // Where no count is available the result is empty and stands for 0, so the test passes there
    // without measuring.
    EXPECT_EQ(allocations.value_or(0), 0);
}

TEST_F(Determinism, DebuggerReportsValuesThatDifferFromItsRecording) {
    // A fixed date makes the start of the recording's file name known, "run_202603", which the
    // search below depends on.
    SetDate(DateTime::Parse("2026-03-03T14:05:09Z"));
    LoadObjects(R"({"DeterminismDebugger": {"baseFileName": "run"}})");
    DeterminismDebugger::LogValue(1, "depth", 0.1f);
    DeterminismDebugger::LogValue(1, "place", Vec2(1, 2));
    // Replaces the level with the recording debugger, so that its file can be found in the data
    // folder afterwards.
    LoadObjects("");
    Step();
    for (const auto& file : std::filesystem::directory_iterator(DataFolder())) {
        if (file.path().filename().string().starts_with("run_202603")) {
            // The comparing run reads its values from this name, so the recording is copied there
            // first.
            WriteFile(DataFolder() / "run_latest.json", ReadFile(file));
        }
    }

    LoadObjects(R"({"DeterminismDebugger": {"baseFileName": "run", "recordMode": false}})");
    DeterminismDebugger::LogValue(1, "place", Vec2(1, 2));
    // The nearest float above 0.1, which shows that the comparison allows no tolerance. The two
    // keys also come in the opposite order from the recording, so they must be found by name.
    DeterminismDebugger::LogValue(1, "depth", std::nextafter(0.1f, 1.0f));
    DeterminismDebugger::LogValue(2, "depth", 3);
    // One report for the depth and one for the object that was never recorded; the equal place
    // gives none.
    EXPECT_EQ(CountLogged("[Determinism "), 2);
    EXPECT_TRUE(Logged("Step 0, Object 1, Key 'depth': expected 0.1, got 0.10000001"));
    EXPECT_TRUE(Logged("No recorded value for Step 0, Object 2"));
}

}  // namespace
}  // namespace Tandwick
