#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/Hints/HintsPlayer.h"
#include "Game/Scenes/Gameplay/Hints/HintsRecorder.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Support/LevelTest.h"

namespace Tandwick {
namespace {

/// How to win the level of the same name in TwkdLevels/Debug.
struct ElementPlay {
    static constexpr std::string_view kAssetFolder = "elementPlays";

    /// A tap, or a finger that goes through the points of `drag` in `pace` steps from each to the next.
    struct Move {
        int step = 0;
        std::optional<Vec2> tap;
        std::vector<Vec2> drag;
        int pace = 4;

        RECORD(Move, (step, tap, drag, pace))
    };

    int stars = 10;
    std::vector<Move> moves;

    RECORD(ElementPlay, (stars, moves))
};

/// A hint recorded from the element play of the same name, as the recorder wrote it when its format was settled.
struct RecordedPlay {
    static constexpr std::string_view kAssetFolder = "recordedPlays";

    HintLevelRecord hint;

    RECORD(RecordedPlay, (hint))
};

class ElementLevels : public LevelTest {
protected:
    using LevelTest::LevelTest;

    void Check(const std::string& name, const ElementPlay& play, bool isDisplaced) {
        Load("Debug/" + name);
        if (isDisplaced) {
            DisplaceRoot();
        }
        const int starsBefore = ObjectTracker::Count<Star>();
        std::string path;
        const Subscription tracing = Simulation().onStepCompleted.Connect([&] { Trace(path); });
        for (const ElementPlay::Move& move : play.moves) {
            Make(move);
        }
        for (int left = kStepsToFinish; left > 0 && !IsWon(); --left) {
            Step();
        }
        const int stars = starsBefore - ObjectTracker::Count<Star>();
        EXPECT_TRUE(IsWon() && stars == play.stars)
            << fmt::format("{}{} was {} with {} stars of {}. The candy went:{}", name,
                           isDisplaced ? ", displaced," : "", IsWon() ? "won" : "not won", stars, play.stars, path);
    }

    /// Records the play as the level tool does, up to the win or the last step, and cleans it up as saving does.
    HintLevelRecord Record(const std::string& name, const ElementPlay& play) {
        Load("Debug/" + name);
        HintsRecorder& recorder = One<HintsRecorder>();
        recorder.StartRecording();
        for (const ElementPlay::Move& move : play.moves) {
            Make(move);
        }
        for (int left = kStepsToFinish; left > 0 && !IsWon(); --left) {
            Step();
        }
        recorder.RecordLevelFinished(IsWon());
        HintLevelRecord hint = recorder.currentRecording();
        HintsRecorder::CleanupGravityButtonTouches(hint);
        return hint;
    }

private:
    static constexpr int kStepsToFinish = 900;
    static constexpr int kStepsBetweenTraces = 3;

    void Make(const ElementPlay::Move& move) {
        Step(std::max(move.step - Simulation().simulationStep(), 0));
        Press(move.tap ? *move.tap : move.drag.at(0));
        for (std::size_t leg = 1; leg < move.drag.size(); ++leg) {
            for (int part = 1; part <= move.pace; ++part) {
                const float progress = static_cast<float>(part) / static_cast<float>(move.pace);
                MoveFinger(Lerp(move.drag[leg - 1], move.drag[leg], progress));
            }
        }
        Release();
    }

    void Trace(std::string& path) const {
        const int step = Simulation().simulationStep();
        const Ref<Candy> candy = ObjectTracker::GetAny<Candy>();
        if (candy && step % kStepsBetweenTraces == 0 && Length(candy->materialPoint().position) < Level().size.y) {
            const Vec2 position = candy->materialPoint().position;
            path += fmt::format(" {}:[{:.1f},{:.1f}]", step, position.x, position.y);
        }
    }
};

TEST_F(ElementLevels, EachIsWonWithItsStarsWhereverTheRootIs) {
    const std::vector<std::string> names = Resources::List(ElementPlay::kAssetFolder);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const auto play = Resources::Load<ElementPlay>(name);
        Check(name, *play, false);
        Check(name, *play, true);
    }
}

class ElementRecordings : public ElementLevels {
protected:
    ElementRecordings() : ElementLevels({.isAuthoring = true}) {}
};

// Between them the plays hold every kind of entry: touches, cuts, presses of both buttons, water levels, night lights
// and the impulses of a night collision system.
TEST_F(ElementRecordings, EachPlayIsRecordedAsItAlwaysWasAndReplaysToItsWin) {
    const std::vector<std::string> names = Resources::List(RecordedPlay::kAssetFolder);
    ASSERT_GE(names.size(), 6u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const HintLevelRecord recorded = Record(name, *Resources::Load<ElementPlay>(name));
        EXPECT_EQ(ToJson(recorded, JsonStyle::Authored),
                  ToJson(Resources::Load<RecordedPlay>(name)->hint, JsonStyle::Authored));

        Load("Debug/" + name);
        const int stars = ObjectTracker::Count<Star>();
        HintsPlayer& player = One<HintsPlayer>();
        ASSERT_TRUE(player.Launch(recorded));
        EXPECT_TRUE(RunUntil(IsWon));
        player.OnLevelFinished(IsWon(), stars - ObjectTracker::Count<Star>());
        EXPECT_FALSE(player.isFailed());
    }
    EXPECT_FALSE(Logged("[Hints] Shouldn't"));
}

}  // namespace
}  // namespace Tandwick
