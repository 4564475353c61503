#include "Game/Scenes/Gameplay/Hints/HintsRecorder.h"

#include "Engine/Core/Application.h"
#include "Engine/Data/Files.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/GameplayElements/Attractor/ObjectsAttractor.h"
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcher.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/CustomCollisionTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/NightMode.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Scenes/Gameplay/Hints/HintFile.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(HintsRecorder);

constexpr int kStepsBetweenCheckpoints = 60;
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
    EventBus::Listen(*this, &HintsRecorder::TryRecord);
    EventBus::Listen(*this, &HintsRecorder::RecordStarCollected);
    EventBus::Listen(*this, &HintsRecorder::RecordGravitySwitched);
    EventBus::Listen(*this, &HintsRecorder::RecordAttractorEnabled);
    EventBus::Listen(*this, &HintsRecorder::RecordRopeCut);
    EventBus::Listen(*this, &HintsRecorder::RecordWaterLevel);
    EventBus::Listen(*this, &HintsRecorder::RecordCustomCollisionImpulse);
    EventBus::Listen(*this, &HintsRecorder::RecordNightLightsPositions);
}

bool HintsRecorder::recording() const {
    return m_simulation && m_simulation->mode() == SimulationMode::Recording;
}

void HintsRecorder::StartRecording() {
    if (!Application::IsAuthoring()) {
        Log::Error("Can only record hints in editor mode!");
        return;
    }
    m_simulation = ObjectTracker::GetAny<SimulationController>();
    m_currentRecording.Clear();
    m_simulation->SetMode(SimulationMode::Recording);
}

void HintsRecorder::AbortRecording() {
    if (recording()) {
        m_simulation->SetMode(SimulationMode::Live);
    }
    m_currentRecording.Clear();
}

void HintsRecorder::TryRecord(const OnLivePointerEvent& event) {
    Append(m_currentRecording.inputEvents, event.pointerId, event.position, event.previousPosition, event.type);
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

void HintsRecorder::RecordGravitySwitched(const OnGravitySwitched&) {
    Append(m_currentRecording.gravitySwitchSteps);
}

void HintsRecorder::RecordAttractorEnabled(const OnAttractorEnabled&) {
    Append(m_currentRecording.attractorEnabledSteps);
}

void HintsRecorder::RecordRopeCut(const RopeCutEvent& cut) {
    if (recording() && (cut.id < 0 || cut.cutLink < 0)) {
        Log::Error("[Hints] Invalid rope cut info recorded (ropeId = {}, linkId = {})", cut.id, cut.cutLink);
    }
    Append(m_currentRecording.ropeCuts, cut.id, cut.cutLink);
}

void HintsRecorder::RecordWaterLevel(const OnWaterLevelChanged& change) {
    Append(m_currentRecording.waterLevelChangesSteps, change.level);
}

void HintsRecorder::RecordCustomCollisionImpulse(const OnCustomCollision& collision) {
    Append(m_currentRecording.customCollisionImpulses, collision.impulse);
}

void HintsRecorder::RecordNightLightsPositions(const OnNightLightsStepped& lights) {
    Append(m_currentRecording.nightLights, lights.lights);
}

void HintsRecorder::RecordLevelFinished(bool victory) {
    if (recording() && victory) {
        m_currentRecording.recordLength = m_simulation->simulationStep();
    }
}

void HintsRecorder::CleanupGravityButtonTouches() {
    std::vector<InputEvent>& events = m_currentRecording.inputEvents;
    std::multiset<const InputEvent*> presses;
    for (const int flipStep : m_currentRecording.gravitySwitchSteps) {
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
    if (recording() && m_currentRecording.recordLength > 0) {
        CleanupGravityButtonTouches();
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
