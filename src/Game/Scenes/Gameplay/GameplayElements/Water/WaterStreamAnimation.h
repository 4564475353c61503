#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Animator;
class FeedbackPlayer;
class ParticleSystem;
class StreamEffect;

/// The spray where a stream meets the water.
class WaterSplashSystem final : public Component {
public:
    void StartSplash();
    void StopSplash();
    void SetPaused(bool paused);

private:
    Ref<ParticleSystem> m_particleSystem;

    COMPONENT(WaterSplashSystem, Component, (m_particleSystem))
};

/// A source's cork and the stream that falls from it to the surface.
class WaterStreamAnimation final : public Component {
public:
    /// The stream has reached the surface.
    Signal<> streamAppearceAnimationFinished;

    bool streamIsActive() const { return m_streamIsActive; }
    /// In the world.
    void SetWaterLevel(float level) { m_waterLevel = level; }

    void OpenPlug();
    void StartStream();
    /// Called by the opening clip once the cork is out.
    void PlayStreamStartAnimation();
    void StopStream();
    void SetPaused(bool paused);

private:
    void OnStart() override;
    void OnUpdate() override;

    void MoveBottomTo(float worldY);
    void OnSurfaceReached();

    Ref<Animator> m_plugAnimation;
    Ref<WaterSplashSystem> m_waterSplashSystem;
    Ref<StreamEffect> m_streamEffect;
    Ref<SceneObject> m_waterStream;
    Ref<SceneObject> m_sourcePoint;
    Ref<SceneObject> m_streamTopPoint;
    Ref<SceneObject> m_streamBottomPoint;
    float m_streamStartAnimationDuration = 0.5f;
    Ref<ParticleSystem> m_streamBottomParticles;
    Ref<FeedbackPlayer> m_plugTapEffect;
    Ref<FeedbackPlayer> m_waterStreamSound;

    Tween m_startStreamAnimation;
    bool m_streamIsActive = false;
    bool m_animationFinished = false;
    float m_waterLevel = 0.0f;

    COMPONENT(WaterStreamAnimation, Component,
              (m_plugAnimation, m_waterSplashSystem, m_streamEffect, m_waterStream, m_sourcePoint, m_streamTopPoint,
               m_streamBottomPoint, m_streamStartAnimationDuration, m_streamBottomParticles, m_plugTapEffect,
               m_waterStreamSound),
              (PlayStreamStartAnimation))
};

}  // namespace Tandwick
