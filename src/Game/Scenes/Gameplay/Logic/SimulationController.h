#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scenes/Gameplay/Logic/PhysicsStep.h"

namespace Tandwick {

class RopeCutter;

/// Turns frame time into fixed steps, and pauses the level.
class SimulationController final : public Component {
public:
    /// The number of steps completed.
    int simulationStep() const { return m_simulationStep; }
    float TimePassed() const { return static_cast<float>(m_simulationStep) * PHYSICS_STEP_DELTA; }

    bool IsPaused() const { return m_isPaused; }
    /// Stops the steps, and tells the elements that run on frame time.
    void SetPaused(bool paused);
    void TogglePause() { SetPaused(!m_isPaused); }

    /// After each step was counted. Lets tests and tools see every step, however many a frame holds.
    Signal<> onStepCompleted;

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// The steps come first, so that whatever updates in a frame shows that frame's state.
    int UpdateOrder() const override { return -100; }

    void SimulationStep(float delta);

    Ref<RopeCutter> m_ropeCutter;
    /// Frame time that no step has used yet. It may be slightly negative.
    float m_accumulatedTime = 0.0f;
    bool m_isPaused = false;
    int m_simulationStep = 0;

    COMPONENT(SimulationController, Component, (m_ropeCutter), (TogglePause))
};

}  // namespace Tandwick
