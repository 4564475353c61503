#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Levels/HintLevelRecord.h"
#include "Game/Scenes/Gameplay/Logic/PlayJournal.h"

namespace Tandwick {

class SimulationController;
struct OnStarCollected;

/// Writes a play down as a hint. It opens the simulation's journal, in which the input manager and the elements note
/// the pointer events, cuts and side effects, and adds the checkpoints and the end of the play, stamped with the step.
class HintsRecorder final : public Component {
public:
    bool recording() const { return m_isRecording; }
    /// The play so far. Takes in what the journal holds, in the journal's order.
    const HintLevelRecord& currentRecording();

    /// Opens the journal, and makes the level as a recording needs it. Refused, with an error, unless content is
    /// being authored.
    void StartRecording();
    /// Drops the recording, and lets the level play on as a player's.
    void AbortRecording();

    /// For every step, at its start.
    void RecordCandyPosition(Vec2 position);
    void RecordLevelFinished(bool victory);

    /// Takes out of a hint the gestures that pressed the gravity button, whose flips a replay makes by itself.
    static void CleanupGravityButtonTouches(HintLevelRecord& hint);
    /// Writes a won recording into the file of the game scene's level, and restarts that. Throws if it cannot write.
    void SaveRecordedHint();

private:
    void OnCreate() override;
    void OnEnable() override;

    void RecordStarCollected(const OnStarCollected&);
    /// A recording must repeat and be a little harder than a player's play.
    void PrepareLevel(bool isRecording);
    /// Adds the journal's new lines to the recording, each with its step.
    void ReadJournal();
    void TryRecord(int step, const PlayJournal::PointerEvent& event);
    void RecordRopeCut(int step, const PlayJournal::RopeCut& cut);
    void RecordGravitySwitched(int step);
    void RecordAttractorEnabled(int step);
    void RecordWaterLevel(int step, float level);
    void RecordCustomCollisionImpulse(int step, Vec2 impulse);
    void RecordNightLightPositions(int step, const std::vector<HintLevelRecord::NightLightRecord>& lights);

    /// Appends an entry made of the current step and `values`, while recording.
    template <class Entry, class... Values>
    void Append(std::vector<Entry>& list, Values&&... values);

    Ref<SimulationController> m_simulation;
    HintLevelRecord m_currentRecording;
    /// How many of the journal's lines are in the recording.
    std::size_t m_journalLinesRead = 0;
    bool m_isRecording = false;

    COMPONENT(HintsRecorder, Component, ())
};

}  // namespace Tandwick
