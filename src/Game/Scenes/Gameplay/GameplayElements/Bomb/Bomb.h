#pragma once

#include "Engine/Core/Curve.h"
#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class CircleCollider;
class Collider;

/// Marks a body that sets bombs off and is thrown by them. Bombs have one too.
class BombTarget final : public ElementTarget<BombTarget> {
public:
    /// Takes its collider's size and offset as they are, unturned and unscaled.
    bool IsTouchesTheBomb(Vec2 bombPosition, float bombRadius, const Collider& bombCollider) const;

private:
    Ref<Collider> m_collider;

    COMPONENT(BombTarget, Component, (m_collider))
};

/// A bottle of ink that bursts when a target touches it, and throws every loose target away from the spot.
class Bomb final : public Component, public ISimulationStepHandler {
public:
    /// How hard a burst pushes, in units a step: strongly within one radius, and for show within a wider one.
    struct Explosion {
        float force = 2.5f;
        float radius = 2.5f;
        /// The share of the force, from the spot out to the radius.
        Curve forceCurve = Curve::Constant(1.0f);
        float radiusDecorative = 15.0f;
        float forceDecorative = 0.2f;

        RECORD(Explosion, (force, radius, forceCurve, radiusDecorative, forceDecorative))
    };

    /// Raised just before it is destroyed.
    Signal<> onExploded;

    /// Also bursts the bombs near the spot.
    static void ExplodeAt(Vec2 position, const Explosion& explosion);

    float collisionDistance() const { return m_collisionDistance; }

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;

    Vec2 position() const { return m_selfTarget->point().position; }
    void Burst();

    Ref<CircleCollider> m_collider;
    Ref<BombTarget> m_selfTarget;
    float m_collisionDistance = 0.8f;
    Explosion m_explosion;

    COMPONENT(Bomb, Component, (m_collider, m_selfTarget, m_collisionDistance, m_explosion))
};

}  // namespace Tandwick
