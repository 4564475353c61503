/*
 * Turns a bouncer's signals into animation, sound and particles. Both connections are kept just
 * while the component is enabled, so enabling it again makes new ones.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/BouncerAnimations.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/Bouncer.h"

namespace Tandwick {

REGISTER_COMPONENT(BouncerAnimations);

void BouncerAnimations::OnEnable() {
    WhileEnabled().Keep(m_bouncer->onBounced.Connect([this](BouncerTarget&, Vec2 side) { OnBounced(side); }));
    WhileEnabled().Keep(m_bouncer->onBouncingEnabledChanged.Connect([this](bool on) { OnBouncingEnabledChanged(on); }));
    // The signal tells of changes only, so the present state is handed over here, without the
    // sound.
    m_animator->SetBool("IsBouncingEnabled", m_bouncer->bouncingEnabled());
}

void BouncerAnimations::OnBouncingEnabledChanged(bool enabled) {
    m_animator->SetBool("IsBouncingEnabled", enabled);
    if (enabled && m_bouncerEnabledSound) {
        m_bouncerEnabledSound->Play();
    }
}

void BouncerAnimations::OnBounced(Vec2 side) {
    m_animator->SetTrigger("OnBounced");
    m_bouncerActivatedSound->Play();

    const auto playIfOnSide = [side](Ref<ParticleSystem> particles, Vec2 corner) {
        // Both vectors are in the pad's frame. For the front, (0, 1), the two top corners give 1
        // and play, while the bottom ones give -1.
        if (particles && Dot(corner, side) > 0.0f) {
            particles->Play();
        }
    };
    playIfOnSide(m_bounceParticlesTopLeft, {-1, 1});
    playIfOnSide(m_bounceParticlesTopRight, {1, 1});
    playIfOnSide(m_bounceParticlesBottomLeft, {-1, -1});
    playIfOnSide(m_bounceParticlesBottomRight, {1, -1});
}

}  // namespace Tandwick
