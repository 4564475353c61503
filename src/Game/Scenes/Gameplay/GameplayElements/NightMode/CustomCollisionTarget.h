#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

/// Lets the candy and the night lights bump into each other. It applies the mean of the impulses of a step.
class CustomCollisionTarget final : public ElementTarget<CustomCollisionTarget>, public ISimulationStepHandler {
public:
    float radius() const { return m_radius; }
    float mass() const { return m_mass; }

    /// An impulse is added to the previous position, and so takes away from the velocity.
    void AddImpulse(Vec2 impulse);

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;

    float m_radius = 1.0f;
    float m_mass = 1.0f;

    /// How the determinism debugger names it: 1 for the candy, 2 for a light.
    int m_logId = 2;
    int m_impulsesCount = 0;
    Vec2 m_accumulatedImpulse{};

    COMPONENT(CustomCollisionTarget, Component, (m_radius, m_mass))
};

}  // namespace Tandwick
