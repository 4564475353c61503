#pragma once

#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class ParticleSystem;

/// The flickering glow around a full lantern.
class LanternLight final : public Component {
public:
    void Enable();
    void Disable();
    /// Lets the glow die down, and ends in Disable.
    void PlayDisableAnimation();
    /// Gives this lantern a rhythm of its own.
    void RandomizeJitterRate();

private:
    Ref<ParticleSystem> m_mainParticle;
    /// These always have two particles alight, at the same rhythm.
    std::vector<Ref<ParticleSystem>> m_particlesSynchronized;
    float m_minTimeDelay = 0.0f;
    float m_maxTimeDelay = 0.1f;
    float m_minLifeTime = 1.8f;
    float m_maxLifeTime = 2.2f;
    float m_minExitTime = 0.8f;
    float m_maxExitTime = 1.0f;

    float m_exitTime = 1.0f;
    Tween m_disableSequence;

    COMPONENT(LanternLight, Component,
              (m_mainParticle, m_particlesSynchronized, m_minTimeDelay, m_maxTimeDelay, m_minLifeTime, m_maxLifeTime,
               m_minExitTime, m_maxExitTime))
};

}  // namespace Tandwick
