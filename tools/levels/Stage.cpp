#include "Stage.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/BouncerOneWayWallSegment.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/GameplayElements/TriggerZone/TriggerZone.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterSource.h"
#include "Game/Scenes/Gameplay/Hints/HintFingers.h"
#include "Game/Scenes/Gameplay/Hints/HintsPlayer.h"
#include "Game/Scenes/Gameplay/Hints/HintsRecorder.h"
#include "Game/Scenes/Gameplay/Logic/GameTime.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Gameplay/Quests/QuestGameplayManager.h"
#include "Game/Scenes/Gameplay/TryPiecesInLevel.h"
#include "Game/Scenes/Gameplay/Utils/SiblingNumbering.h"
#include "Game/Startup/Preloading.h"
#include "Hand.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ProtectedTime/DebugClocks.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"

namespace Tandwick {
namespace {

// Powers of two, so that a touch comes back from the screen as the very point that it was aimed at.
constexpr Vec2i kScreenSize{1024, 2048};
constexpr float kViewHalfHeight = 32.0f;
constexpr float kCameraDistance = 16.0f;

/// The simulation may hold back a step's worth of time, and a frame lasts a third of a second at most.
constexpr int kMostStepsInFrame = 18;
/// How near the hint's end a replay that passes ends, in steps: one further off is a problem that the player logs.
constexpr int kHintEndsWithin = 10;
/// A step that throws is never counted, so without this limit its play would never end.
constexpr std::size_t kMostProblems = 100;

/// Whether the open level has something that waits by the frame's clock, which long frames would make late.
bool FollowsFrameTime() {
    return ObjectTracker::Exists<BouncerOneWayWallSegment>() || ObjectTracker::Exists<WaterSource>() ||
           ObjectTracker::Exists<TriggerZone>();
}

/// Notes where the candy is, or how the play ended. It ends as the game's try would, but as soon as the candies that
/// are left have left the page.
void Observe(Play& play, const LevelInfo& level) {
    Ref<Candy> followed;
    switch (JudgeTry(TryPiecesOnPage(level.size, followed))) {
        case TryOutcome::Playing:
            play.path.push_back(followed->materialPoint().position);
            break;
        case TryOutcome::Won:
            play.outcome = Play::Outcome::Won;
            break;
        case TryOutcome::Lost:
            play.outcome = Play::Outcome::Lost;
            break;
    }
}

}  // namespace

std::string Play::Summary() const {
    const std::string_view end = IsWon() ? "won" : outcome == Outcome::Lost ? "lost" : "still going";
    return fmt::format("{} at step {} with {} of {} stars", end, steps, starSteps.size(), starsTotal);
}

Stage::Stage() : m_host({.dataFolder = m_dataFolder.Path(), .isAuthoring = true, .drawsEveryFrame = false}) {
    Log::SetPrintLevel(LogLevel::Exception);
    m_logging = Log::OnWrite().Connect([this](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) {
            m_problems.emplace_back(line);
        }
    });
    Preloading::RegisterFoundation();
    ProtectedTimeHelpers::SetNewProtectedTime<NotProtectedTime>();

    Screen::SetSize(kScreenSize);
    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetLocalPosition(Vec3(0, 0, -kCameraDistance));
    camera.Add<Camera>().orthographicSize = kViewHalfHeight;
}

Template<LevelInfo> Stage::Load(std::string_view text, const std::string& name) const {
    const JsonDocument document(text, JsonStyle::Authored, name);
    return Template<LevelInfo>(std::make_shared<ObjectTree>(document.Root(), name));
}

LevelInfo& Stage::Open(const Template<LevelInfo>& level, Fruit fruit) {
    if (m_root) {
        m_root->Destroy();
        // A finger that came down in the last frame ends in the first of these, and is forgotten in the second.
        Input::PushCancel();
        RunFrame(0.0f);
        RunFrame(0.0f);
    }
    ++m_playCount;
    m_problems.clear();
    // Steam wavers at random, and a verdict must not.
    Random::Seed(0);
    m_root = SceneObject::Create("Play");
    m_simulation = Template<SimulationController>("Gameplay/Simulation").Instantiate(m_root);
    m_level = level.Instantiate(m_root);
    ObjectTracker::SortExistingObjectsByHierarchy();
    if (fruit.quest) {
        // As the game scene does it when it starts an event's level.
        NumberInSiblingOrder(&Star::starId);
        Random::Seed(static_cast<std::uint64_t>(fruit.seed));
        m_root->Add<QuestGameplayManager>().Place(*fruit.quest);
    }
    HoldClock(fruit.heldClockSteps);
    return *m_level;
}

void Stage::HoldClock(int steps) {
    m_clockHold = {};
    GameTime& time = *ObjectTracker::GetAny<GameTime>();
    time.isPaused = steps > 0;
    if (time.isPaused) {
        m_clockHold = m_simulation->onStepCompleted.Connect([this, steps] {
            if (m_simulation->simulationStep() >= steps) {
                ObjectTracker::GetAny<GameTime>()->isPaused = false;
            }
        });
    }
}

Play Stage::Try(const Template<LevelInfo>& level, const Solution& solution, int maxSteps, const Watcher& watcher) {
    Hand hand(solution, Open(level));
    const int mostSteps = FollowsFrameTime() ? 1 : kMostStepsInFrame;
    const auto prepareFrame = [&](int step) {
        hand.Advance(step);
        return static_cast<float>(std::min(hand.StepsOfRest(step), mostSteps)) * PHYSICS_STEP_DELTA;
    };
    Play play = Run(maxSteps, prepareFrame, watcher);
    play.misses = hand.Misses();
    return play;
}

Play Stage::Record(const Template<LevelInfo>& level, const Solution& solution) {
    Hand hand(solution, Open(level));
    HintsRecorder& recorder = *ObjectTracker::GetAny<HintsRecorder>();
    recorder.StartRecording();
    Play play = Run(kLongestPlay, [&](int step) {
        hand.Advance(step);
        return PHYSICS_STEP_DELTA;
    });
    recorder.RecordLevelFinished(play.IsWon());
    play.hint = recorder.currentRecording();
    play.misses = hand.Misses();
    return play;
}

Play Stage::Replay(const Template<LevelInfo>& level, Fruit fruit) {
    Open(level, fruit);
    HintsPlayer& player = *ObjectTracker::GetAny<HintsPlayer>();
    player.Launch(level->hint);
    // The hint's touches come inside the steps, so its frames may hold many. Those about its end hold one each, so
    // that the play stops at the step that ends it.
    const int mostSteps = FollowsFrameTime() ? 1 : kMostStepsInFrame;
    const int lastLongFrame = level->hint.recordLength - kHintEndsWithin;
    Play play = Run(kLongestPlay, [&](int step) {
        return static_cast<float>(std::clamp(lastLongFrame - step, 1, mostSteps)) * PHYSICS_STEP_DELTA;
    });
    player.OnLevelFinished(play.IsWon(), static_cast<int>(play.starSteps.size()));
    play.problems = m_problems;
    return play;
}

Play Stage::PlayLive(const Template<LevelInfo>& level, int framesPerSecond, Fruit fruit) {
    Open(level, fruit);
    HintFingers fingers(level->hint);
    return Run(kLongestPlay, [&](int) {
        fingers.Advance();
        return 1.0f / static_cast<float>(framesPerSecond);
    });
}

Play Stage::Run(int maxSteps, const std::function<float(int)>& prepareFrame, const Watcher& watcher) {
    Play play{.starsTotal = ObjectTracker::Count<Star>()};
    // A limit comes from a level's hint, so it is not trusted with the size of an allocation.
    play.path.reserve(static_cast<std::size_t>(std::clamp(maxSteps, 0, kLongestPlay)) + 1);
    Observe(play, *m_level);
    bool isRunning = true;

    const Subscription counting = EventBus::Subscribe<OnStarCollected>([&] {
        if (isRunning) {
            play.starSteps.push_back(play.steps);
        }
    });
    const Subscription following = m_simulation->onStepCompleted.Connect([&] {
        if (isRunning) {
            ++play.steps;
            Observe(play, *m_level);
            isRunning =
                play.outcome == Play::Outcome::Unfinished && play.steps < maxSteps && (!watcher || watcher(play));
        }
    });
    while (isRunning && m_problems.size() < kMostProblems) {
        RunFrame(prepareFrame(play.steps));
    }
    play.problems = m_problems;
    return play;
}

}  // namespace Tandwick
