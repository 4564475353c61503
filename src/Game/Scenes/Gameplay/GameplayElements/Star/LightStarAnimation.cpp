/*
 * Cross-fades a star between its dark and lit sprites, with a looping glow and particles while
 * lit. UpdateLightState only notes the wanted state, and a single Settle task plays whole
 * transitions until the shown state matches it. The glow and the delayed particle stop run beside
 * that task, so each is held in a member for the opposite transition to end.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Star/LightStarAnimation.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(LightStarAnimation);

void Show(SpriteRenderer& sprite, float alpha) {
    sprite.Object().SetActive(true);
    // An earlier transition may have left the sprite enlarged or switched off.
    sprite.Object().SetLocalScale(1.0f);
    sprite.color.a = alpha;
}

}  // namespace

void LightStarAnimation::UpdateLightState(bool isInLight) {
    m_isInLight = isInLight;
    // A running Settle reads the new state when its present transition ends, so two never play at
    // once.
    if (!m_settling.IsRunning()) {
        m_settling = RunUntilDestroyed(Settle());
    }
}

Task<> LightStarAnimation::Settle() {
    while (m_shownInLight != m_isInLight) {
        // Noted before the wait, so that changes during the transition show up in the loop's test.
        // If the light goes and comes back while LightUp plays, nothing more is played.
        m_shownInLight = m_isInLight;
        Task<> transition = m_isInLight ? LightUp() : GoDark();
        co_await transition;
    }
}

Task<> LightStarAnimation::LightUp() {
    // A stop still waiting from GoDark would otherwise end the particles started here.
    m_stoppingParticles.Cancel();
    if (m_particleSystem) {
        m_particleSystem->Object().SetActive(true);
        m_particleSystem->Play();
    }
    Show(*m_darkenedSprite, m_darkenedAlpha);
    Show(*m_defaultSprite, 0.0f);
    StartGlow();
    // Both sprites grow together while one fades into the other, then the lit one shrinks back.
    // Times of 0.3 and 0.2 make 0.5 in all.
    co_await Tweens::Sequence(this)
        .Append(Tweens::Fade(m_darkenedSprite, 0.0f, m_durationBeforeMax))
        .Join(Tweens::Fade(m_defaultSprite, 1.0f, m_durationBeforeMax))
        .Join(Tweens::Scale(m_darkenedSprite->Object(), m_maxSize, m_durationBeforeMax))
        .Join(Tweens::Scale(m_defaultSprite->Object(), m_maxSize, m_durationBeforeMax))
        .Append(Tweens::Scale(m_defaultSprite->Object(), 1.0f, m_toOneScaleDuration));
    m_darkenedSprite->Object().SetActive(false);
}

Task<> LightStarAnimation::GoDark() {
    // The endless glow would otherwise go on changing the sprite that is faded out below.
    m_glowSequence.Kill();
    // Not awaited, so the delay doesn't lengthen the transition.
    m_stoppingParticles = RunUntilDestroyed(StopParticlesLater());
    Show(*m_darkenedSprite, 0.0f);
    Show(*m_defaultSprite, 1.0f);
    co_await Tweens::Sequence(this)
        .Append(Tweens::Fade(m_defaultSprite, 0.0f, m_returnToDarkDuration))
        .Join(Tweens::Fade(m_darkenedSprite, m_darkenedAlpha, m_returnToDarkDuration))
        .Join(Tweens::Fade(m_glowSprite, 0.0f, m_returnToDarkDuration));
    m_defaultSprite->Object().SetActive(false);
    m_glowSprite->Object().SetActive(false);
}

Task<> LightStarAnimation::StopParticlesLater() {
    co_await Seconds(m_delayForStopParticles);
    if (m_particleSystem) {
        m_particleSystem->Stop();
    }
}

void LightStarAnimation::StartGlow() {
    Show(*m_glowSprite, 0.0f);
    const Ref<SceneObject> glow = m_glowSprite->Object();
    m_glowSequence.Kill();
    m_glowSequence = Tweens::Sequence(this)
                         .AppendInterval(m_glowAnimationDelay)
                         .Append(Tweens::Scale(glow, m_glowMaxSize, m_durationBeforeMax))
                         .Join(Tweens::Fade(m_glowSprite, 1.0f, m_glowFadeDuration))
                         .Append(Tweens::Scale(glow, m_glowDefaultSize, m_toOneScaleDuration))
                         .Append(Tweens::Scale(glow, m_glowLoopingSize, m_glowLoopDuration))
                         .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void LightStarAnimation::SetPaused(bool paused) {
    if (m_particleSystem) {
        if (paused) {
            m_particleSystem->Pause();
        } else if (m_isInLight) {
            m_particleSystem->Play();
        } else {
            m_particleSystem->StopAndClear();
        }
    }
    m_glowSequence.SetTimeScale(paused ? 0.0f : 1.0f);
}

}  // namespace Tandwick
