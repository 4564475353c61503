#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scenes/Gameplay/Logic/PhysicsStep.h"
#include "Game/Scenes/Gameplay/Logic/PlayJournal.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

/// Turns frame time into fixed steps, and pauses the level. It keeps the level's journal.
class SimulationController final : public Component {
public:
    /// Writes to the journal of the level's simulation, if there is one, stamped with the current step. An entry may
    /// be given as a function that makes it.
    template <class Entry>
    static void Note(Entry&& entry) {
        if (const Ref<SimulationController> simulation = ObjectTracker::GetAny<SimulationController>()) {
            simulation->m_journal.Write(simulation->m_simulationStep, std::forward<Entry>(entry));
        }
    }

    /// Opened by the hint recorder.
    PlayJournal& journal() { return m_journal; }
    const PlayJournal& journal() const { return m_journal; }

    /// The number of steps completed.
    int simulationStep() const { return m_simulationStep; }
    float TimePassed() const { return static_cast<float>(m_simulationStep) * PHYSICS_STEP_DELTA; }

    bool IsPaused() const { return m_isPaused; }
    /// Stops the steps, and tells the elements that run on frame time.
    void SetPaused(bool paused);

    /// After each step was counted. Lets tests and tools see every step, however many a frame holds.
    Signal<> onStepCompleted;

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// The steps come first, so that whatever updates in a frame shows that frame's state.
    int UpdateOrder() const override { return -100; }

    void SimulationStep(float delta);

    /// Frame time that no step has used yet. It may be slightly negative.
    float m_accumulatedTime = 0.0f;
    bool m_isPaused = false;
    int m_simulationStep = 0;
    PlayJournal m_journal;

    COMPONENT(SimulationController, Component, ())
};

}  // namespace Tandwick
