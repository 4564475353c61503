#pragma once

#include <vector>

#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingRecordSettings.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class AudioSource;
class FeedbackPlayer;
class RotatingChildElement;
class RotatingRecordTouchZone;
class SpriteRenderer;

/// A great button that the player turns by a handle on its rim, with whatever rides on it. Its size is its object's
/// scale: the rim lies 1.5 of that from the centre.
class RotatingRecord final : public Component, public ISimulationStepHandler {
public:
    /// Half its scale. The larger it is, the more slowly it turns and stops.
    float radius() const { return std::max(Object().LocalScale().x, 1.0f) * 0.5f; }
    /// In degrees a step, clockwise.
    float angularVelocity() const { return m_angularVelocity; }
    Ref<SpriteRenderer> defaultVisual() const { return m_defaultVisual; }
    const RotatingRecordSettings& settings() const { return *m_settings; }

    void AddChild(RotatingChildElement& child);

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;

    void UpdateVisual();
    void SetUpTouchZones();
    /// The riders that its level lists, or else all that lie on it.
    std::vector<Ref<RotatingChildElement>> FindRiders() const;
    float MaxSpeed() const { return m_settings->maxSpeed / radius(); }

    void RotateRecord();
    void UpdatePitch();
    void ApplyInertia(float delta);
    void OnTouchStateChanged(RotatingRecordTouchZone& zone);
    void OnDrag();

    std::vector<Ref<RotatingChildElement>> m_children;
    Ref<SpriteRenderer> m_glowVisual;
    Ref<SpriteRenderer> m_defaultVisual;
    Ref<SceneObject> m_shadow;
    Asset<RotatingRecordSettings> m_settings;
    float m_fadeDuration = 0.0f;
    float m_touchZoneFadeDuration = 0.0f;
    Ref<FeedbackPlayer> m_onTouchDownEffects;
    Ref<FeedbackPlayer> m_onTouchUpEffects;
    Ref<AudioSource> m_rotatingLoop;
    float m_rotationMaxPitch = 1.0f;
    /// The share of the way to the pitch of its speed that the loop goes in each step.
    float m_rotationSmoothTime = 0.5f;

    float m_angularVelocity = 0.0f;
    Ref<RotatingRecordTouchZone> m_activeTouchZone;
    Vec2 m_lastTouch{};
    /// Where the loop stopped, and will go on.
    float m_rotatingLastTime = 0.0f;

    COMPONENT(RotatingRecord, Component,
              (m_children, m_glowVisual, m_defaultVisual, m_shadow, m_settings, m_fadeDuration, m_touchZoneFadeDuration,
               m_onTouchDownEffects, m_onTouchUpEffects, m_rotatingLoop, m_rotationMaxPitch, m_rotationSmoothTime))
};

}  // namespace Tandwick
