#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class Bouncer;

/// Marks a body that bouncers throw back. It takes the mean of all the bounces of one step.
class BouncerTarget final : public ElementTarget<BouncerTarget>, public ISimulationStepHandler {
public:
    /// Whether the last bouncer that looked at its move bounced it.
    bool bounced() const { return m_bounced; }
    void SetOutsideBounce() { m_bounced = false; }

    /// The impulse is added to the previous position, so it points into the pad.
    void Bounce(Vec2 impulse);

    void SimulationStep(float delta) override;

private:
    int m_impulsesCount = 0;
    Vec2 m_accumulatedImpulse{};
    bool m_bounced = false;

    COMPONENT(BouncerTarget, Component, ())
};

}  // namespace Tandwick
