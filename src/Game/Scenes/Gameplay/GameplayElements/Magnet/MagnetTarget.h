#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

/// Marks the body that magnets pull. It is weightless in every step in which it was pulled.
class MagnetTarget final : public ElementTarget<MagnetTarget>, public ISimulationStepHandler {
public:
    bool valid() const { return point().Valid(); }
    Vec2 position() const { return point().position; }
    bool IsInBubble() const;

    /// Draws it towards the snap point, or stops it there once it is within `range`. Says whether it has snapped.
    bool Pull(Vec2 snapPoint, float range, float speed, float deltaTime);
    /// Caps its speed, in units a step.
    void DecreaseInertia(float maxSpeed);
    void SetGravity(bool hasGravity);

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;

    /// The point's own gravity multiplier.
    float m_gravity = 0.0f;
    bool m_gravityEnabled = true;
    bool m_wasPulled = false;

    COMPONENT(MagnetTarget, Component, ())
};

}  // namespace Tandwick
