/*
 * Checks recorded solutions from both ends: what the recorder notes down, and how the player
 * repeats it and reports where the play strays from it. A HintLevelRecord is what passes between
 * them, either taken from a loaded level or filled in by hand. Around that core stand tests of the
 * lookup of events by step, of the clean-up of a recording, of writing a hint into a level's text,
 * and of the hand-placed hints that fade in and out by their own conditions.
 */
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/Hints/HandPlaced/GameplayHint.h"
#include "Game/Scenes/Gameplay/Hints/HintFile.h"
#include "Game/Scenes/Gameplay/Hints/HintsPlayer.h"
#include "Game/Scenes/Gameplay/Hints/HintsRecorder.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Support/LevelTest.h"

namespace Tandwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum InputEventType;

class HintReplayTest : public LevelTest {
protected:
    // Every test of this fixture starts with the hinted level loaded; those that need another one
    // load it over this.
    HintReplayTest() : LevelTest({.isAuthoring = true}) { Load("Tests/Hinted"); }

    float AlphaOf(std::string_view name) { return Named<SpriteRenderer>(name).color.a; }
};

TEST_F(HintReplayTest, SaysWhereThePlayStraysFromTheRecordAndFailsOnlyForWhatMatters) {
    struct Case {
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing.
        void (*tamper)(HintLevelRecord&);
        std::string_view logged;
        bool fails;
    };
    // Each row spoils one thing in a good record. Small differences are only logged, such as a
    // length off by 8 steps, while one off by 121 fails the replay. So do a star too few in the
    // record and a record without its cuts, with which the candy never gets to its goal in time.
    const Case cases[] = {
        {[](auto& hint) { hint.candyPositions[1].position.x += 2; }, "ValidateCandyPosition: distance = 2", false},
        {[](auto& hint) { hint.starCollectedSteps[1] += 2; }, "Star 1 collected at wrong frame", false},
        {[](auto& hint) { hint.recordLength += 8; }, "Hints player finished the level at wrong time", false},
        {[](auto& hint) { hint.recordLength += 121; }, "[Hints] Player finished the level at wrong time", true},
        {[](auto& hint) { hint.starCollectedSteps.pop_back(); }, "Wrong stars amount collected 1 -> 2", true},
        {[](auto& hint) { hint.ropeCuts.clear(); }, "Current step exceeds maximum", true},
    };
    for (const auto& [tamper, logged, fails] : cases) {
        SCOPED_TRACE(logged);
        // Loads the level anew and copies its hint, so the damage done for one row doesn't reach
        // the next.
        HintLevelRecord hint = Load("Tests/Hinted").hint;
        tamper(hint);
        HintsPlayer& player = One<HintsPlayer>();
        ASSERT_TRUE(player.Launch(hint));
        // A spoiled replay may never win, so the player's own failure has to end the wait too.
        RunUntil([&] { return IsWon() || player.isFailed(); });
        // Two stars are reported here; against a record with one star removed this gives the
        // message "1 -> 2".
        player.OnLevelFinished(true, 2);
        EXPECT_FALSE(player.isRunning());
        EXPECT_EQ(CountLogged(logged), 1);
        EXPECT_EQ(player.isFailed(), fails);
    }
}

TEST_F(HintReplayTest, ARecordingAndAReplayTellTheElementsWhatTheyLeaveToThem) {
    enum class Start { Play, Record, Replay, AbortRecording, CloseReplay };
    struct Case {
        Start start;
        bool eaten;
        bool swipeCuts;
    };
    const auto start = [this](Start how) {
        if (how == Start::Record || how == Start::AbortRecording) {
            One<HintsRecorder>().StartRecording();
        } else if (how == Start::Replay || how == Start::CloseReplay) {
            // The only event lies at step 600, far beyond the few steps run here, so the replay is
            // under way but touches nothing. A failed ASSERT leaves just this lambda, and the test
            // goes on.
            ASSERT_TRUE(One<HintsPlayer>().Launch({.recordLength = 600, .inputEvents = {{600, 0}}}));
        }
        if (how == Start::AbortRecording) {
            One<HintsRecorder>().AbortRecording();
        } else if (how == Start::CloseReplay) {
            One<HintsPlayer>().OnHintsClosed();
        }
    };
    for (const auto& [how, eaten, swipeCuts] :
         {Case{Start::Play, true, true}, Case{Start::Record, false, true}, Case{Start::Replay, true, false},
          Case{Start::AbortRecording, true, true}, Case{Start::CloseReplay, true, true}}) {
        SCOPED_TRACE(static_cast<int>(how));
        // Glumph reaches 2.55, but a recorded solution must bring the candy within nine tenths of that.
        LoadObjects(R"({"template": "Elements/Candy", "MaterialPointAttached": {"pinned": true}},
                       {"template": "Elements/Glumph", "position": [2.4, 0]})");
        start(how);
        Step(5);
        // At a distance of 2.4 the candy is within 2.55 but not within nine tenths of it, 2.295,
        // so only a recording in progress leaves it uneaten.
        EXPECT_EQ(IsWon(), eaten);

        // A replay repeats the recorded cuts, so a finger's own swipe cuts nothing.
        LoadObjects(R"({"template": "Elements/Hook", "position": [0, 10]}, {"template": "Elements/Candy"},
                       {"template": "Elements/Rope", "Rope": {"from": "Hook", "to": "Candy"}})");
        // The mode has to be set again, because loading these objects replaced the level in which
        // it was set before.
        start(how);
        Step(2);
        // Crosses the rope halfway between the hook at 10 and the candy.
        Swipe({-3, 5}, {3, 5});
        EXPECT_EQ(One<Rope>().IsCut(), swipeCuts);
    }
}

TEST(HintsQueryTest, FindsTheEventsOfAStepInWhateverOrderStepsAreAsked) {
    HintLevelRecord hint;
    hint.inputEvents = {{3, 0}, {3, 1}, {4, 2}, {9, 3}};
    HintsQuery query(hint);
    // The steps run forward, past the last event, then back to 3, and 9 is asked twice, so an
    // answer may not depend on the question before it.
    const std::pair<int, std::vector<int>> cases[] = {{0, {}},  {3, {0, 1}}, {4, {2}}, {5, {}},
                                                      {20, {}}, {3, {0, 1}}, {9, {3}}, {9, {3}}};
    for (const auto& [step, expected] : cases) {
        std::vector<int> pointers;
        for (const auto& event : query.GetEventsForStep(step)) {
            pointers.push_back(event.pointerId);
        }
        EXPECT_EQ(pointers, expected) << step;
    }
}

TEST_F(HintReplayTest, TheCleanUpTakesOutOnlyTheGestureNearestBeforeEachFlip) {
    HintsRecorder& recorder = One<HintsRecorder>();
    recorder.StartRecording();
    // Steps forward to the given step and then notes the event there, so calls must come in rising
    // order of steps.
    const auto at = [&](int step, int pointer, InputEventType type) {
        Step(step - Simulation().simulationStep());
        SimulationController::Note(PlayJournal::PointerEvent{pointer, {}, {}, type});
    };
    at(8, 1, TouchDown);
    at(9, 2, TouchDown);
    at(10, 1, Drag);
    SimulationController::Note(PlayJournal::GravitySwitched{});
    at(11, 3, TouchDown);
    at(12, 2, TouchUp);
    at(30, 2, Drag);
    SimulationController::Note(PlayJournal::GravitySwitched{});

    HintLevelRecord hint = recorder.currentRecording();
    // Works on a copy; the recorder's own recording is left as it was.
    HintsRecorder::CleanupGravityButtonTouches(hint);
    std::vector<int> steps;
    for (const auto& event : hint.inputEvents) {
        steps.push_back(event.simulationStep);
    }
    // The flip at 10 takes out pointer 2's touch, its nearest one before, as a whole: the down at
    // 9 and the up at 12. The flip at 30 finds no match, so the touch at 11 stays and the failure
    // is logged.
    EXPECT_THAT(steps, ElementsAre(8, 10, 11, 30));
    EXPECT_TRUE(Logged("Failed to find corresponding touch for gravity switch at frame 30"));
}

TEST_F(HintReplayTest, AHintIsWrittenIntoALevelWithoutDisturbingTheRest) {
    const HintLevelRecord hint = Level().hint;
    // An empty object, a text with misleading names and braces inside comments, strings and a
    // nested object, and a level that already has a hint among other values.
    for (const std::string text : {
             "{}",
             "// { \"LevelInfo\"\n{\"name\": \"a \\\" } // b\", /* \"hint\": { */ \"x\": [{\"LevelInfo\": 1}] // "
             "end\n}",
             R"({"LevelInfo": {"size": [1, 2], "hint": {"recordLength": 1, "ropeCuts": [[1,2,3]]}, "z": 5}, "y": 0})",
         }) {
        const std::string written = HintFile::WithHint(text, hint);
        const JsonDocument document(written, JsonStyle::Authored);
        const auto read = document.Root().At("LevelInfo").At("hint").As<HintLevelRecord>();
        EXPECT_EQ(ToJson(read), ToJson(hint)) << written;
        // Writing the same hint a second time must leave the text unchanged to the letter.
        EXPECT_EQ(HintFile::WithHint(written, hint), written);
        // The beginning of the old text must survive as it was, comments included. At most 30
        // characters are compared; for "{}" a third of its size is 0, so nothing is.
        EXPECT_THAT(written, HasSubstr(text.substr(0, std::min(text.size() / 3, 30uL))));
    }
    // Text that breaks off, and a LevelInfo that is no object, must raise an error instead of
    // giving a damaged level.
    EXPECT_THROW(HintFile::WithHint("{\"open\": ", hint), DataError);
    EXPECT_THROW(HintFile::WithHint("{\"LevelInfo\": 3}", hint), DataError);
}

TEST_F(HintReplayTest, HandPlacedHintsFadeInAndOutOnceByTheirConditions) {
    EXPECT_EQ(AlphaOf("Lasting"), 1.0f);
    RunSeconds(0.9f);
    EXPECT_EQ(AlphaOf("Brief"), 0.0f);
    EXPECT_EQ(AlphaOf("Finger"), 0.0f) << "the finger's loop waits for its hint";
    RunSeconds(0.8f);
    EXPECT_EQ(AlphaOf("Brief"), 1.0f) << "the hiding timer starts when the hint is shown";
    // By now the finger has left its starting place, so its loop runs once its hint is visible.
    EXPECT_GT(Named<SpriteRenderer>("Finger").Object().LocalPosition().x, -2.5f);
    RunSeconds(3.0f);
    EXPECT_EQ(AlphaOf("Brief"), 0.0f);

    EXPECT_FALSE(Named<GameplayHint>("Swipe").IsHidden());
    Swipe({-2, 9}, {2, 9});
    EXPECT_TRUE(Named<GameplayHint>("Swipe").IsHidden());
    EXPECT_FALSE(Named<GameplayHint>("Lasting").IsHidden());
    RunUntil(IsWon);
    // One more step lets the hint notice that the candy has gone.
    Step();
    EXPECT_TRUE(Named<GameplayHint>("Lasting").IsHidden()) << "a candy that is gone is outside every area";
}

}  // namespace
}  // namespace Tandwick
