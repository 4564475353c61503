#pragma once

#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class CustomCollisionTarget;

/// Keeps one candy and one night light apart, by their masses, and lets them keep a share of their parting speed.
class CustomCollisionSystem final : public Component, public ISimulationStepHandler {
public:
    static bool IsCollided(const CustomCollisionTarget& a, const CustomCollisionTarget& b);
    /// Pushes the bodies apart and takes half of the approaching speed from each. `steps` is the time, in steps.
    static void ResolvePenetration(const CustomCollisionTarget& a, const CustomCollisionTarget& b, float steps);
    void ResolveElasticCollision(CustomCollisionTarget& a, CustomCollisionTarget& b);
    /// While a hint plays, a contact takes the impulse that it recorded for the step, or none.
    void SetReplayed(bool isReplayed) { m_isReplayed = isReplayed; }
    /// What the next contact of a hint uses in place of its own impulse.
    void SetImpulseFromHint(Vec2 impulse);

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;

    float m_impulseForce = 1.0f;
    float m_restitution = 1.0f;
    bool m_disableCollisions = false;

    Vec2 m_recordedImpulse{};
    bool m_isReplayed = false;

    COMPONENT(CustomCollisionSystem, Component, (m_impulseForce, m_restitution, m_disableCollisions))
};

}  // namespace Tandwick
