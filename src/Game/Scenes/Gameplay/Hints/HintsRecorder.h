#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Levels/HintLevelRecord.h"

namespace Tandwick {

class SimulationController;
struct OnAttractorEnabled;
struct OnCustomCollision;
struct OnGravitySwitched;
struct OnLivePointerEvent;
struct OnNightLightsStepped;
struct OnStarCollected;
struct OnWaterLevelChanged;
struct RopeCutEvent;

/// Writes a play down as a hint, stamping each entry with the current step. It listens to the level's pointer events,
/// cuts and side effects, and keeps them while the simulation is in its recording mode.
class HintsRecorder final : public Component {
public:
    bool recording() const;
    const HintLevelRecord& currentRecording() const { return m_currentRecording; }

    /// Puts the simulation into its recording mode. Refused, with an error, unless content is being authored.
    void StartRecording();
    /// Drops the recording, and lets the level play on live.
    void AbortRecording();

    /// For every step, at its start.
    void RecordCandyPosition(Vec2 position);
    void RecordLevelFinished(bool victory);

    /// Takes out the gestures that pressed the gravity button, whose flips a replay makes by itself.
    void CleanupGravityButtonTouches();
    /// Writes a won recording into the file of the game scene's level, and restarts that. Throws if it cannot write.
    void SaveRecordedHint();

private:
    void OnCreate() override;
    void OnEnable() override;

    void TryRecord(const OnLivePointerEvent& event);
    void RecordStarCollected(const OnStarCollected&);
    void RecordGravitySwitched(const OnGravitySwitched&);
    void RecordAttractorEnabled(const OnAttractorEnabled&);
    void RecordRopeCut(const RopeCutEvent& cut);
    void RecordWaterLevel(const OnWaterLevelChanged& change);
    void RecordCustomCollisionImpulse(const OnCustomCollision& collision);
    void RecordNightLightsPositions(const OnNightLightsStepped& lights);

    /// Appends an entry made of the current step and `values`, while recording.
    template <class Entry, class... Values>
    void Append(std::vector<Entry>& list, Values&&... values);

    Ref<SimulationController> m_simulation;
    HintLevelRecord m_currentRecording;

    COMPONENT(HintsRecorder, Component, ())
};

}  // namespace Tandwick
