#pragma once

#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

/// The level's own clock, which moves only in steps.
class GameTime final : public Component, public ISimulationStepHandler {
public:
    /// Holds the clock while the steps go on. An event level holds it while Glumph greets, for its timers.
    bool isPaused = false;

    /// What the level's timers and its completion time count.
    float timeSinceGameStart() const { return m_timeSinceGameStart; }
    /// The same sum of steps, never held: what movers follow, so that they keep pace with the bodies that they carry
    /// and with the touches of a hint, which are timed in steps, however long the clock was held.
    float timeOfSteps() const { return m_timeOfSteps; }
    void SimulationStep(float delta) override;

private:
    void OnCreate() override;

    float m_timeSinceGameStart = 0.0f;
    float m_timeOfSteps = 0.0f;

    COMPONENT(GameTime, Component, ())
};

}  // namespace Tandwick
