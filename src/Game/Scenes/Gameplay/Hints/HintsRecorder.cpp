#include "Game/Scenes/Gameplay/Hints/HintsRecorder.h"

#include "Engine/Core/Application.h"
#include "Engine/Data/Files.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeCutter.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/GameplayElements/SteamPipe/SteamPipe.h"
#include "Game/Scenes/Gameplay/Hints/HintFile.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(HintsRecorder);

constexpr int kStepsBetweenCheckpoints = 60;
/// A solution that is being recorded must come closer to Glumph than a player's, so that it never wins by a hair.
constexpr float kRecordingReachScale = 0.9f;
/// How far from a flip the touch-down that caused it may lie.
constexpr int kStepsBeforeFlip = 4;
constexpr int kStepsAfterFlip = 2;

using InputEvent = HintLevelRecord::InputEvent;

/// The nearest touch-down at or before the flip, or else the first after it.
const InputEvent* FindTouchOfFlip(std::span<const InputEvent> events, int flipStep) {
    const InputEvent* found = nullptr;
    for (const InputEvent& event : events) {
        const int offset = event.simulationStep - flipStep;
        if (offset > (found ? 0 : kStepsAfterFlip)) {
            break;
        }
        if (event.eventType == InputEventType::TouchDown && offset >= -kStepsBeforeFlip &&
            (!found || event.simulationStep > found->simulationStep)) {
            found = &event;
        }
    }
    return found;
}

/// Adds a line of the journal to a hint.
struct JournalLineReader {
    HintLevelRecord& hint;
    int step = 0;

    void operator()(const PlayJournal::PointerEvent& event) const {
        hint.inputEvents.push_back({step, event.pointerId, event.position, event.previousPosition, event.type});
    }
    void operator()(const PlayJournal::RopeCut& cut) const {
        if (cut.ropeId < 0 || cut.link < 0) {
            Log::Error("[Hints] Invalid rope cut info recorded (ropeId = {}, linkId = {})", cut.ropeId, cut.link);
        }
        hint.ropeCuts.push_back({step, cut.ropeId, cut.link});
    }
    void operator()(PlayJournal::GravitySwitched) const { hint.gravitySwitchSteps.push_back(step); }
    void operator()(PlayJournal::AttractorToggled) const { hint.attractorEnabledSteps.push_back(step); }
    void operator()(const PlayJournal::WaterLevelChanged& change) const {
        hint.waterLevelChangesSteps.push_back({step, change.level});
    }
    void operator()(const PlayJournal::CollisionImpulse& impulse) const {
        hint.customCollisionImpulses.push_back({step, impulse.value});
    }
    void operator()(const PlayJournal::NightLightsStepped& lights) const {
        hint.nightLights.push_back({step, lights.lights});
    }
};

}  // namespace

template <class Entry, class... Values>
void HintsRecorder::Append(std::vector<Entry>& list, Values&&... values) {
    if (recording()) {
        list.push_back(Entry{m_simulation->simulationStep(), std::forward<Values>(values)...});
    }
}

void HintsRecorder::OnCreate() {
    ObjectTracker::Track(*this);
}

void HintsRecorder::OnEnable() {
    EventBus::Listen(*this, &HintsRecorder::RecordStarCollected);
}

void HintsRecorder::StartRecording() {
    if (!Application::IsAuthoring()) {
        Log::Error("Can only record hints in editor mode!");
        return;
    }
    m_simulation = ObjectTracker::GetAny<SimulationController>();
    m_currentRecording.Clear();
    m_journalLinesRead = 0;
    m_simulation->journal().Open();
    m_isRecording = true;
    PrepareLevel(true);
}

void HintsRecorder::AbortRecording() {
    if (recording()) {
        m_simulation->journal().Close();
        m_isRecording = false;
        PrepareLevel(false);
    }
    m_currentRecording.Clear();
    m_journalLinesRead = 0;
}

void HintsRecorder::PrepareLevel(bool isRecording) {
    for (Glumph& glumph : ObjectTracker::Get<Glumph>()) {
        glumph.SetReachScale(isRecording ? kRecordingReachScale : 1.0f);
    }
    // Steam must blow alike in the replay.
    for (SteamPipe& pipe : ObjectTracker::Get<SteamPipe>()) {
        pipe.SetSteady(isRecording);
    }
    // A hint holds the cuts of drags, and no others may happen.
    for (RopeCutter& cutter : ObjectTracker::Get<RopeCutter>()) {
        cutter.SetCutting(isRecording ? RopeCutter::Cutting::OnDragsOnly : RopeCutter::Cutting::Always);
    }
}

const HintLevelRecord& HintsRecorder::currentRecording() {
    ReadJournal();
    return m_currentRecording;
}

void HintsRecorder::ReadJournal() {
    if (!recording()) {
        return;
    }
    const std::vector<PlayJournal::Line>& lines = m_simulation->journal().lines();
    for (; m_journalLinesRead < lines.size(); ++m_journalLinesRead) {
        const PlayJournal::Line& line = lines[m_journalLinesRead];
        std::visit(JournalLineReader{m_currentRecording, line.step}, line.entry);
    }
}

void HintsRecorder::RecordCandyPosition(Vec2 position) {
    if (!recording()) {
        return;
    }
    m_currentRecording.allCandyPositions.push_back(position);
    if (m_simulation->simulationStep() % kStepsBetweenCheckpoints == 0) {
        Append(m_currentRecording.candyPositions, position);
    }
}

void HintsRecorder::RecordStarCollected(const OnStarCollected&) {
    Append(m_currentRecording.starCollectedSteps);
}

void HintsRecorder::RecordLevelFinished(bool victory) {
    if (recording() && victory) {
        m_currentRecording.recordLength = m_simulation->simulationStep();
    }
}

void HintsRecorder::CleanupGravityButtonTouches(HintLevelRecord& hint) {
    std::vector<InputEvent>& events = hint.inputEvents;
    std::multiset<const InputEvent*> presses;
    for (const int flipStep : hint.gravitySwitchSteps) {
        if (const InputEvent* press = FindTouchOfFlip(events, flipStep)) {
            presses.insert(press);
        } else {
            Log::Error("[Hints] Failed to find corresponding touch for gravity switch at frame {}", flipStep);
        }
    }

    std::vector<InputEvent> kept;
    std::optional<int> skippedPointer;
    std::size_t gesturesRemoved = 0;
    for (const InputEvent& event : events) {
        if (presses.contains(&event)) {
            skippedPointer = event.pointerId;
        } else if (event.pointerId != skippedPointer) {
            kept.push_back(event);
        } else if (event.eventType == InputEventType::TouchUp) {
            skippedPointer.reset();
            ++gesturesRemoved;
        }
    }
    if (gesturesRemoved != presses.size()) {
        Log::Error("[Hints] Something went wrong with deleting gravity button touches.");
    }
    events = std::move(kept);
}

void HintsRecorder::SaveRecordedHint() {
    GameSceneController& game = *ObjectTracker::GetAny<GameSceneController>();
    if (recording() && currentRecording().recordLength > 0) {
        CleanupGravityButtonTouches(m_currentRecording);
        const Template<LevelInfo> level = game.settings().levelTemplate();
        const auto file = Resources::Require(Resources::JsonPath(ObjectTree::kAssetFolder, level.Name()));
        WriteFile(file, HintFile::WithHint(ReadFile(file), m_currentRecording));
        // The level stays cached for the rest of the run, so the file is not read again.
        const_cast<LevelInfo&>(*level).hint = m_currentRecording;
        Log::Info("[Hints] Saved the hint in {}", file.string());
    }
    game.RestartLevel(LevelStartReason::ManualRestart);
}

}  // namespace Tandwick
