#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Audio/IAudioManager.h"
#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class GrabbingHookVisual;
class HasActiveVisual;
class Rope;

/// Marks a body that grabbing hooks tie.
class GrabbingHookTarget final : public ElementTarget<GrabbingHookTarget> {
    COMPONENT(GrabbingHookTarget, Component, ())
};

/// A hook that throws a rope to the first target that comes within its reach, and then switches itself off.
class GrabbingHook final : public Component, public ISimulationStepHandler {
public:
    bool grabbingExplicitlyDisabled = false;

    /// It has thrown its rope, and that still holds.
    bool grabbing() const;
    /// It has thrown its rope, and that is cut or gone.
    bool used() const { return m_grabbedSomething && !grabbing(); }

    float radius() const { return m_radius; }
    /// With 0 or less, the rope is as long as the target is far when it is grabbed.
    float length() const { return m_length; }
    void SetCaptureRadius(float radius) { m_radius = radius; }
    void SetRopeLength(float length) { m_length = length; }
    /// The drawn circle is smaller than the reach, so that the target's edge touches it when its centre is grabbed.
    float VisualRadius() const;

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void Grab(GrabbingHookTarget& target);
    void ShowWaiting(bool waiting);

    float m_radius = -1.0f;
    float m_length = -1.0f;
    Ref<GrabbingHookVisual> m_visual;
    Ref<HasActiveVisual> m_hookPointVisual;
    SoundTemplate m_ropeCreatedSoundTemplate;
    float m_visualOffset = 1.0f;
    Template<Rope> m_ropeTemplate;

    Ref<MaterialPointAttached> m_pointAttached;
    bool m_grabbedSomething = false;
    Ref<Rope> m_ropeReference;

    COMPONENT(GrabbingHook, Component,
              (m_radius, m_length, m_visual, m_hookPointVisual, m_ropeCreatedSoundTemplate, m_visualOffset,
               m_ropeTemplate))
};

}  // namespace Tandwick
