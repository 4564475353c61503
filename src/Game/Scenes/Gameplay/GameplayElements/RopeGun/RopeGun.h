#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class FeedbackPlayer;
class Rope;

/// Marks the body that rope guns aim at.
class RopeGunTarget final : public ElementTarget<RopeGunTarget> {
    COMPONENT(RopeGunTarget, Component, ())
};

/// Shoots a rope to its target on a tap, and may then wind it in. Once the rope is cut it is spent, or ready again.
class RopeGun final : public Component, public IInputListener, public ISimulationStepHandler {
public:
    /// It has shot.
    bool IsActivated() const { return m_activated; }
    /// It is of the kind that winds its rope in.
    bool IsPulling() const { return m_pulling; }

    /// Lets go of its rope.
    void MarkAsUnusable();

    InputPriority Priority() const override { return InputPriority::RopeGun; }
    bool OnTouchDown(int touchId, Vec2 position) override;

    void SetPaused(bool paused);
    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void Aim();
    void Shoot();
    void SetActivated(bool activated);
    /// Says whether the rope got shorter.
    bool Pull(float delta);
    /// Heavier links stretch less, and so win against the candy's weight.
    void AdjustStrength(bool isWinding, float delta);
    void SetPullingSoundEnabled(bool enabled);
    void HandleRopeCut();

    Ref<SceneObject> m_readyVisual;
    Ref<SceneObject> m_activatedVisual;
    Ref<SceneObject> m_tip;
    Ref<FeedbackPlayer> m_ropeGunActivatedEffects;
    float m_touchDistance = 1.0f;
    Template<Rope> m_ropeTemplate;
    float m_unusableAnimationDuration = 0.5f;
    float m_unusableAlpha = 0.5f;
    bool m_pulling = false;
    /// Taps switch the pulling on and off; otherwise it starts after the delay.
    bool m_manuallyActivated = false;
    bool m_canShotAgain = false;
    float m_pullingSpeed = 1.0f;
    float m_pullingDelay = 3.0f;
    float m_pullingMinLength = 1.0f;
    Ref<SceneObject> m_wheel;
    /// How many times their own mass the links may gain.
    int m_extraStrengthWhenPulling = 0;
    Ref<FeedbackPlayer> m_pullingEffects;
    float m_rotationSpeedWhenPulling = 360.0f;
    float m_ropeStretchSfxVolume = 0.4f;

    Ref<MaterialPointAttached> m_point;
    Ref<RopeGunTarget> m_target;
    Ref<Rope> m_rope;
    bool m_activated = false;
    bool m_unusable = false;
    float m_pullingTime = 0.0f;
    bool m_pullingActivated = false;
    bool m_pullingSoundEnabled = false;

    COMPONENT(RopeGun, Component,
              (m_readyVisual, m_activatedVisual, m_tip, m_ropeGunActivatedEffects, m_touchDistance, m_ropeTemplate,
               m_unusableAnimationDuration, m_unusableAlpha, m_pulling, m_manuallyActivated, m_canShotAgain,
               m_pullingSpeed, m_pullingDelay, m_pullingMinLength, m_wheel, m_extraStrengthWhenPulling,
               m_pullingEffects, m_rotationSpeedWhenPulling, m_ropeStretchSfxVolume))
};

}  // namespace Tandwick
