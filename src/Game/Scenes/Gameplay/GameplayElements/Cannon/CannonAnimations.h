#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Cannon;
class FeedbackPlayer;
class LineRenderer;
class ParticleSystem;

/// Makes a cannon gulp and recoil, and draws the start of the flight while it is loaded.
class CannonAnimations final : public Component {
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void OnCaptured(bool levelStart);
    void OnShot();
    void DrawTrajectory();

    Ref<Cannon> m_cannon;
    Ref<FeedbackPlayer> m_onCapturedEffects;
    Ref<FeedbackPlayer> m_onShotEffects;
    Ref<LineRenderer> m_trajectory;
    float m_trajectoryPredictionDistance = 2.0f;
    /// May be missing.
    Ref<ParticleSystem> m_smoke;

    COMPONENT(CannonAnimations, Component,
              (m_cannon, m_onCapturedEffects, m_onShotEffects, m_trajectory, m_trajectoryPredictionDistance, m_smoke))
};

}  // namespace Tandwick
