#pragma once

#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class PinnedMaterialPoint;

/// Moves its object round the place where it was put, as a function of game time alone. It leads the object's pinned
/// point if it has one.
class CircularMovingObject final : public Component, public ISimulationStepHandler, public IInitialPositionSource {
public:
    struct Pose {
        Vec2 position{};
        /// Counter-clockwise from straight above the centre.
        float angle = 0.0f;
        /// Away from the centre, or towards it for an object that looks inside.
        Vec2 direction{};
    };

    void Init(float rotationSpeed, float radius, bool clockwise, float initialAngle);
    void SetForceLookOutside(bool look) { m_forceLookOutside = look; }

    float speed() const { return m_speed; }
    bool forceLook() const { return m_forceLookInside || m_forceLookOutside; }
    /// In level space, as are the positions below. In a template too.
    Vec2 center() const;
    Pose ResolvePosition(float time) const;
    Vec2 InitialPosition() const override { return ResolvePosition(0.0f).position; }

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void Place(const Pose& pose);

    /// Degrees a second.
    float m_speed = 45.0f;
    float m_radius = 1.0f;
    /// Clockwise from straight above the centre.
    float m_initialAngle = 0.0f;
    bool m_clockwise = true;
    /// Points the object's up axis at the centre, or away from it.
    bool m_forceLookInside = false;
    bool m_forceLookOutside = false;

    Ref<PinnedMaterialPoint> m_constraint;
    Vec2 m_center{};

    COMPONENT(CircularMovingObject, Component,
              (m_speed, m_radius, m_initialAngle, m_clockwise, m_forceLookInside, m_forceLookOutside))
};

}  // namespace Tandwick
