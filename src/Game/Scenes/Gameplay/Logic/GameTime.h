#pragma once

#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

/// The level's own clock, which moves only in steps.
class GameTime final : public Component, public ISimulationStepHandler {
public:
    /// Holds the clock while the steps go on.
    bool isPaused = false;

    float timeSinceGameStart() const { return m_timeSinceGameStart; }
    void SimulationStep(float delta) override;

private:
    void OnCreate() override;

    float m_timeSinceGameStart = 0.0f;

    COMPONENT(GameTime, Component, ())
};

}  // namespace Tandwick
