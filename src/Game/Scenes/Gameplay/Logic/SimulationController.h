#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scenes/Gameplay/Logic/PhysicsStep.h"

namespace Tandwick {

/// What the player's side of a level is. A recording and a replay must step alike, so the elements that would
/// otherwise draw at random, or act on a finger, read it.
enum class SimulationMode {
    /// A player plays.
    Live,
    /// A play is written down as a hint.
    Recording,
    /// A hint is played back: its input and its side effects come from the record.
    Replaying,
};

/// Turns frame time into fixed steps, and pauses the level.
class SimulationController final : public Component {
public:
    /// The mode of the level's simulation, or live where there is none.
    static SimulationMode CurrentMode();

    SimulationMode mode() const { return m_mode; }
    /// Set by the hint recorder and the hint player as they start and stop.
    void SetMode(SimulationMode mode) { m_mode = mode; }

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
    SimulationMode m_mode = SimulationMode::Live;

    COMPONENT(SimulationController, Component, ())
};

}  // namespace Tandwick
