#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/Magnet/MagnetTarget.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"

namespace Tandwick {

class FeedbackPlayer;

/// Faces the candy and, while a tap has switched it on, pulls it to a point in front of itself and holds it there.
/// One magnet is on at a time.
class Magnet final : public Component, public ISimulationStepHandler, public IInputListener {
public:
    Signal<> onActivated;
    Signal<> onDeactivated;

    static void DeactivateAll();

    void Activate();
    /// `isSelfDeactivation` is for a tap on this very magnet.
    void Deactivate(bool isSelfDeactivation);
    bool isActive() const { return m_isActive; }
    bool HasSnapedTarget(const MagnetTarget& other) const { return m_isSnapped && m_target.Get() == &other; }
    /// Both the pull, in units a second, and the cap on the target's speed, in units a step.
    float velocity() const;

    InputPriority Priority() const override { return InputPriority::Magnet; }
    bool OnTouchDown(int touchId, Vec2 position) override;

    void SimulationStep(float delta) override;
    void SetPaused(bool pause);

private:
    void OnCreate() override;
    void OnEnable() override;

    Vec2 Center() const { return m_materialPointAttached->Point().position; }
    void PullTarget(float delta);
    void FaceTarget();

    Ref<SceneObject> m_rotatingObject;
    Ref<SceneObject> m_bounceTarget;
    /// For a magnet that faces right.
    Vec2 m_snapPointOffset{};
    Ref<SceneObject> m_activeEffect;
    float m_magneticVelocity = 0.0f;
    /// For a target in a bubble, by where it is from the magnet.
    float m_velocityBubbleAbove = 0.0f;
    float m_velocityBubbleBelow = 0.0f;
    float m_snapRange = 0.0f;
    float m_touchDistance = 0.0f;
    Ref<FeedbackPlayer> m_activateEffects;
    Ref<FeedbackPlayer> m_deactivateEffects;
    Ref<FeedbackPlayer> m_loopEffects;
    /// For the moment that the target snaps.
    Ref<FeedbackPlayer> m_touchEffects;

    Ref<MaterialPointAttached> m_materialPointAttached;
    Ref<MagnetTarget> m_target;
    /// The way it faces, from the level's x axis.
    float m_rotation = 0.0f;
    bool m_isActive = false;
    bool m_isSnapped = false;

    COMPONENT(Magnet, Component,
              (m_rotatingObject, m_bounceTarget, m_snapPointOffset, m_activeEffect, m_magneticVelocity,
               m_velocityBubbleAbove, m_velocityBubbleBelow, m_snapRange, m_touchDistance, m_activateEffects,
               m_deactivateEffects, m_loopEffects, m_touchEffects))
};

}  // namespace Tandwick
