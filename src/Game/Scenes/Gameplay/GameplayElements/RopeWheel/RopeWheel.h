#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"

namespace Tandwick {

class GrabbingHook;
class RotatingRecordTouchZone;

/// A winch at the end of a rope, which a finger turns by its handles. Clockwise winds in, unless it is inverted.
class RopeWheel final : public Component, public ISimulationStepHandler, public IRopeAttachedHandler {
public:
    bool HasRope() const { return m_rope && !m_rope->IsCut(); }
    /// It has a grabbing hook that is still to throw its rope.
    bool HasHook() const;

    /// In degrees, growing as rope is let out, and the limits that the rope's length sets to it.
    float Rotation() const { return m_rotation; }
    float MinClamp() const;
    float MaxClamp() const;
    /// The same, from where the rope would have no length.
    float LocalRotation() const { return m_rotation - m_ropeConnectionRotation; }
    /// From 0 for the shortest rope to 1 for the longest.
    float NormalizedRopeLength() const { return InverseLerp(m_minLength, m_maxLength, m_ropeLength); }
    std::vector<Ref<RotatingRecordTouchZone>> touchZones() const;

    void HandleRopeBeforeAttached(Rope& rope) override;
    void HandleRopeAfterAttached(Rope& rope) override;
    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnTouchStateChanged(RotatingRecordTouchZone& zone);
    void OnDrag();

    /// May be missing.
    Ref<GrabbingHook> m_hook;
    bool m_invert = false;
    /// In degrees a step, and how many of those it loses in a second.
    float m_maxSpeed = 10.0f;
    float m_inertia = 10.0f;
    /// Rope for each degree.
    float m_ropeWindingRatio = 0.1f;
    float m_minLength = 1.0f;
    float m_maxLength = 10.0f;
    /// A child that turns at a rate of its own.
    Ref<SceneObject> m_bodyPart;
    float m_bodyPartRotationRatio = 1.0f;

    Ref<Rope> m_rope;
    Ref<RotatingRecordTouchZone> m_activeTouchZone;
    Vec2 m_lastTouch{};
    /// Clockwise.
    float m_angularVelocity = 0.0f;
    float m_ropeLength = 0.0f;
    float m_rotation = 0.0f;
    float m_ropeConnectionRotation = 0.0f;
    bool m_hookAttached = false;

    COMPONENT(RopeWheel, Component,
              (m_hook, m_invert, m_maxSpeed, m_inertia, m_ropeWindingRatio, m_minLength, m_maxLength, m_bodyPart,
               m_bodyPartRotationRatio))
};

}  // namespace Tandwick
