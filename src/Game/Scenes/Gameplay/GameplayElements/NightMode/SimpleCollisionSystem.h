#pragma once

#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class CustomCollisionTarget;

/// Bounces the candy off every night light, and the light off the candy.
class SimpleCollisionSystem final : public Component, public ISimulationStepHandler {
public:
    void ResolveSimpleBounce(CustomCollisionTarget& a, CustomCollisionTarget& b) const;
    /// While a hint plays, the candy gets the impulses that it recorded, in place of bounces.
    void SetReplayed(bool isReplayed) { m_isReplayed = isReplayed; }
    /// What the candy gets in this step of a hint.
    void ApplyRecordedImpulse(Vec2 impulse) { m_recordedImpulse = impulse; }

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;

    float m_bounceFactor = 1.0f;
    float m_dampingFactor = 0.5f;
    bool m_disableCollisions = false;

    Vec2 m_recordedImpulse{};
    bool m_isReplayed = false;

    COMPONENT(SimpleCollisionSystem, Component, (m_bounceFactor, m_dampingFactor, m_disableCollisions))
};

}  // namespace Tandwick
