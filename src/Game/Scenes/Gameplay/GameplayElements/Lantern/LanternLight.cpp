/*
 * Switches the glow on and off, either at once or by letting the particles run out for a random
 * exit time. One pending timer at most is kept in m_disableSequence, and each switch kills it
 * first.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Lantern/LanternLight.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(LanternLight);

constexpr float kParticlesAlight = 2.0f;

}  // namespace

void LanternLight::Enable() {
    // Without this, a catch soon after a release would be darkened by the old timer.
    m_disableSequence.Kill();
    Object().SetActive(true);
    m_mainParticle->Play();
}

void LanternLight::Disable() {
    m_disableSequence.Kill();
    m_mainParticle->StopAndClear();
    Object().SetActive(false);
}

void LanternLight::PlayDisableAnimation() {
    // Only ends the emission here. The object stays active until the timer runs out, so living
    // particles can fade.
    m_mainParticle->Stop();
    m_disableSequence.Kill();
    m_disableSequence = Tweens::After(*this, m_exitTime, [this] { Disable(); });
}

void LanternLight::RandomizeJitterRate() {
    const float lifeTime = Random::Range(m_minLifeTime, m_maxLifeTime, RandomStream::Cosmetic);
    const float delay = Random::Range(m_minTimeDelay, m_maxTimeDelay, RandomStream::Cosmetic);
    m_exitTime = Random::Range(m_minExitTime, m_maxExitTime, RandomStream::Cosmetic);
    for (const Ref<ParticleSystem>& particles : m_particlesSynchronized) {
        // Rate times lifetime gives the number alight: a lifetime of 2 seconds gives a rate of 1
        // per second, and so 2 particles.
        particles->rateOverTime = kParticlesAlight / lifeTime;
        particles->startLifetime = lifeTime;
        particles->startDelay = delay;
    }
}

}  // namespace Tandwick
