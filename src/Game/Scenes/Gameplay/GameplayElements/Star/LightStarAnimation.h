#pragma once

#include <optional>

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class ParticleSystem;
class SpriteRenderer;

/// Shows a star of a night level lighting up and going dark.
class LightStarAnimation final : public Component {
public:
    /// A transition that is under way plays to its end. Then the star settles on whatever was asked for last.
    void UpdateLightState(bool isInLight);
    void SetPaused(bool paused);

private:
    Task<> Settle();
    Task<> LightUp();
    Task<> GoDark();
    Task<> StopParticlesLater();
    void StartGlow();

    Ref<SpriteRenderer> m_darkenedSprite;
    Ref<SpriteRenderer> m_defaultSprite;
    Ref<SpriteRenderer> m_glowSprite;
    Ref<ParticleSystem> m_particleSystem;
    float m_durationBeforeMax = 0.15f;
    float m_toOneScaleDuration = 0.2f;
    float m_returnToDarkDuration = 0.3f;
    float m_darkenedAlpha = 0.8f;
    float m_glowLoopDuration = 1.0f;
    float m_delayForStopParticles = 0.1f;
    float m_glowAnimationDelay = 0.0f;
    float m_glowFadeDuration = 0.15f;
    Vec3 m_maxSize{1.3f};
    Vec3 m_glowMaxSize{1.4f};
    Vec3 m_glowDefaultSize{1.0f};
    Vec3 m_glowLoopingSize{1.2f};

    bool m_isInLight = false;
    /// What the latest transition led to.
    std::optional<bool> m_shownInLight;
    Tween m_glowSequence;
    TaskHandle m_settling;
    TaskHandle m_stoppingParticles;

    COMPONENT(LightStarAnimation, Component,
              (m_darkenedSprite, m_defaultSprite, m_glowSprite, m_particleSystem, m_durationBeforeMax,
               m_toOneScaleDuration, m_returnToDarkDuration, m_darkenedAlpha, m_glowLoopDuration,
               m_delayForStopParticles, m_glowAnimationDelay, m_glowFadeDuration, m_maxSize, m_glowMaxSize,
               m_glowDefaultSize, m_glowLoopingSize))
};

}  // namespace Tandwick
