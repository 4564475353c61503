/*
 * Declares the link from one bouncer to its animator, sounds and four corner particle systems; it
 * reacts to signals and keeps no state of its own.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Animator;
class Bouncer;
class FeedbackPlayer;
class ParticleSystem;

/// Shows a bouncer's bounces, and whether it is on.
class BouncerAnimations final : public Component {
    void OnEnable() override;

    void OnBouncingEnabledChanged(bool enabled);
    // `side` is the outward normal of the side that was hit, in the pad's frame.
    void OnBounced(Vec2 side);

    Ref<Animator> m_animator;
    Ref<Bouncer> m_bouncer;
    // Must be set, since it is played at each bounce with no check.
    Ref<FeedbackPlayer> m_bouncerActivatedSound;
    /// This and the particles may be missing.
    Ref<FeedbackPlayer> m_bouncerEnabledSound;
    Ref<ParticleSystem> m_bounceParticlesTopLeft;
    Ref<ParticleSystem> m_bounceParticlesTopRight;
    Ref<ParticleSystem> m_bounceParticlesBottomLeft;
    Ref<ParticleSystem> m_bounceParticlesBottomRight;

    COMPONENT(BouncerAnimations, Component,
              (m_animator, m_bouncer, m_bouncerActivatedSound, m_bouncerEnabledSound, m_bounceParticlesTopLeft,
               m_bounceParticlesTopRight, m_bounceParticlesBottomLeft, m_bounceParticlesBottomRight))
};

}  // namespace Tandwick
