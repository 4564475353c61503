#pragma once

#include "Game/Scenes/Gameplay/ConstraintSystem/DistanceConstraint.h"
#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class FeedbackPlayer;
class Rocket;

enum class RocketState {
    Inactive,    ///< Pinned, and waiting for a target.
    Activating,  ///< Reeling the target in.
    Active,      ///< Riding on it, and thrusting.
    Exhausting,  ///< Flying off alone, and shrinking.
};

/// Marks a body that rockets latch onto.
class RocketTarget final : public ElementTarget<RocketTarget> {
public:
    Ref<Rocket> activeRocket;
    /// Set by a bounce, so that the rocket leaves out one step of thrust.
    bool justBounced = false;

    COMPONENT(RocketTarget, Component, ())
};

/// Latches onto the first target in reach and drives it along its right axis, round the anchor if a rope is taut.
class Rocket final : public Component, public ISimulationStepHandler {
public:
    RocketState state() const { return m_state; }
    void SetForce(float normalForce, float onRopeForce);
    void Exhaust();

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;

    MaterialPoint& Point() const { return m_materialPointAttached->Point(); }
    Vec2 Nose() const;

    void LookForTarget();
    void Latch(RocketTarget& target);
    void LimitTargetSpeed();
    void ReelIn(float delta);
    void Thrust(float delta);
    /// Turns the nose across every taut rope that it pulls on, and says whether there is one.
    bool TurnAcrossRopes(float delta);
    void FlyOff(float delta);

    Ref<SceneObject> m_visual;
    float m_grabDistance = 0.0f;
    /// These four are for each second. The thrust adds to the target's velocity.
    float m_grabbingSpeed = 0.0f;
    float m_force = 0.0f;
    float m_forceOnRope = 0.0f;
    float m_rotationSpeed = 0.0f;
    /// What a target keeps of its speed when it is taken: at most so many units a step, and this share.
    float m_maxCandyImpulse = 0.0f;
    float m_candyImpulseMultiplier = 0.0f;
    /// Plays from the latch until it exhausts. May be missing.
    Ref<FeedbackPlayer> m_rocketActivatedEffects;

    Ref<MaterialPointAttached> m_materialPointAttached;
    std::shared_ptr<DistanceConstraint> m_distanceConstraint;
    Ref<RocketTarget> m_target;
    RocketState m_state = RocketState::Inactive;

    COMPONENT(Rocket, Component,
              (m_visual, m_grabDistance, m_grabbingSpeed, m_force, m_forceOnRope, m_rotationSpeed, m_maxCandyImpulse,
               m_candyImpulseMultiplier, m_rocketActivatedEffects))
};

}  // namespace Tandwick
