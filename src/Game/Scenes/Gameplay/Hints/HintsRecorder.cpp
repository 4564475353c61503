#include "Game/Scenes/Gameplay/Hints/HintsRecorder.h"

#include "Engine/Core/Application.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(HintsRecorder);

constexpr int kStepsBetweenCheckpoints = 60;

}  // namespace

template <class Entry, class... Values>
void HintsRecorder::Append(std::vector<Entry>& list, Values&&... values) {
    if (m_recording) {
        list.push_back(Entry{m_simulation->simulationStep(), std::forward<Values>(values)...});
    }
}

void HintsRecorder::OnCreate() {
    ObjectTracker::Track(*this);
}

void HintsRecorder::StartRecording() {
    if (!Application::IsAuthoring()) {
        Log::Error("Can only record hints in editor mode!");
        return;
    }
    m_simulation = ObjectTracker::GetAny<SimulationController>();
    m_currentRecording.Clear();
    m_recording = true;
}

void HintsRecorder::AbortRecording() {
    m_recording = false;
    m_currentRecording.Clear();
}

void HintsRecorder::TryRecord(const InputManager& manager, int pointerId, Vec2 position, InputEventType type) {
    Append(m_currentRecording.inputEvents, pointerId, position, manager.LastTouchPosition(pointerId), type);
}

void HintsRecorder::RecordCandyPosition(Vec2 position) {
    if (!m_recording) {
        return;
    }
    m_currentRecording.allCandyPositions.push_back(position);
    if (m_simulation->simulationStep() % kStepsBetweenCheckpoints == 0) {
        Append(m_currentRecording.candyPositions, position);
    }
}

void HintsRecorder::RecordStarCollected() {
    Append(m_currentRecording.starCollectedSteps);
}

void HintsRecorder::RecordGravitySwitched() {
    Append(m_currentRecording.gravitySwitchSteps);
}

void HintsRecorder::RecordAttractorEnabled() {
    Append(m_currentRecording.attractorEnabledSteps);
}

void HintsRecorder::RecordRopeCut(int ropeId, int linkId) {
    Append(m_currentRecording.ropeCuts, ropeId, linkId);
}

void HintsRecorder::RecordWaterLevel(float level) {
    Append(m_currentRecording.waterLevelChangesSteps, level);
}

void HintsRecorder::RecordCustomCollisionImpulse(Vec2 impulse) {
    Append(m_currentRecording.customCollisionImpulses, impulse);
}

void HintsRecorder::RecordNightLightPositions(std::vector<HintLevelRecord::NightLightRecord> nightLights) {
    Append(m_currentRecording.nightLights, std::move(nightLights));
}

void HintsRecorder::RecordLevelFinished(bool victory) {
    if (m_recording && victory) {
        m_currentRecording.recordLength = m_simulation->simulationStep();
    }
}

}  // namespace Tandwick
