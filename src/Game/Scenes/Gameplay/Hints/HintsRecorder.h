#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scenes/Gameplay/Hints/HintLevelRecord.h"

namespace Tandwick {

class InputManager;
class SimulationController;

/// Writes a play down as a hint, stamping each entry with the current step. Its hooks do nothing unless it records.
class HintsRecorder final : public Component {
public:
    bool recording() const { return m_recording; }
    const HintLevelRecord& currentRecording() const { return m_currentRecording; }

    /// Refused, with an error, unless content is being authored.
    void StartRecording();
    void AbortRecording();

    /// For every live pointer event, before the manager acts on it.
    void TryRecord(const InputManager& manager, int pointerId, Vec2 position, InputEventType type);
    void RecordCandyPosition(Vec2 position);
    void RecordStarCollected();
    void RecordGravitySwitched();
    void RecordAttractorEnabled();
    void RecordRopeCut(int ropeId, int linkId);
    void RecordWaterLevel(float level);
    void RecordCustomCollisionImpulse(Vec2 impulse);
    void RecordNightLightPositions(std::vector<HintLevelRecord::NightLightRecord> nightLights);
    void RecordLevelFinished(bool victory);

    /// Takes out the gestures that pressed the gravity button, whose flips a replay makes by itself.
    void CleanupGravityButtonTouches();
    /// Writes a won recording into the file of the game scene's level, and restarts that. Throws if it cannot write.
    void SaveRecordedHint();

private:
    void OnCreate() override;

    /// Appends an entry made of the current step and `values`.
    template <class Entry, class... Values>
    void Append(std::vector<Entry>& list, Values&&... values);

    Ref<SimulationController> m_simulation;
    HintLevelRecord m_currentRecording;
    bool m_recording = false;

    COMPONENT(HintsRecorder, Component, ())
};

}  // namespace Tandwick
