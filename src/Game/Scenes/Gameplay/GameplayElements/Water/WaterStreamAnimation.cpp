/*
 * Opens a flask's cork and draws its stream from the mouth to the water. OpenPlug starts the clip
 * and StartStream shows a stream of no length; the clip then calls PlayStreamStartAnimation, which
 * lets the bottom end fall. At the surface the signal goes out, the splash starts and OnUpdate
 * keeps the end on the moving level. StopStream is final, as a later start is ignored.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterStreamAnimation.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/StreamEffect.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(WaterSplashSystem);
REGISTER_COMPONENT(WaterStreamAnimation);

/// Particles that had not begun do not begin with the end of a pause.
void SetParticlesPaused(ParticleSystem& particles, bool paused) {
    if (paused && particles.IsPlaying()) {
        particles.Pause();
    } else if (!paused && particles.IsPaused()) {
        particles.Play();
    }
}

}  // namespace

void WaterSplashSystem::StartSplash() {
    m_particleSystem->Play();
}

void WaterSplashSystem::StopSplash() {
    m_particleSystem->Stop();
}

void WaterSplashSystem::SetPaused(bool paused) {
    SetParticlesPaused(*m_particleSystem, paused);
}

void WaterStreamAnimation::OnStart() {
    m_waterStream->SetActive(false);
}

void WaterStreamAnimation::OpenPlug() {
    m_plugAnimation->SetBool("isOpen", true);
}

void WaterStreamAnimation::StartStream() {
    m_streamTopPoint->SetPosition(m_sourcePoint->Position());
    m_waterStream->SetActive(true);
    // The bottom end waits at the mouth until the clip lets it fall.
    MoveBottomTo(m_sourcePoint->Position().y);
    m_plugTapEffect->Play();
}

void WaterStreamAnimation::PlayStreamStartAnimation() {
    // The water may cover the mouth and stop the stream before the clip gets here.
    if (m_animationFinished) {
        return;
    }
    m_waterStreamSound->Play();
    m_streamBottomParticles->Play();
    // Both ends are read anew each time, as the camera may be moving the level.
    const auto fall = [this](float share) { MoveBottomTo(Lerp(m_sourcePoint->Position().y, m_waterLevel, share)); };
    // The easing gives a slow start, as in a real fall. Halfway through the time the share is
    // 0.25, so from a mouth at 10 to water at 4 the end is at 8.5.
    m_startStreamAnimation =
        Tweens::Value(*this, 0.0f, 1.0f, m_streamStartAnimationDuration, fall).SetEase(Ease::InQuad).OnComplete([this] {
            OnSurfaceReached();
        });
}

void WaterStreamAnimation::OnSurfaceReached() {
    // Hands the bottom end over from the tween to OnUpdate.
    m_streamIsActive = true;
    streamAppearceAnimationFinished.Emit();
    m_waterSplashSystem->StartSplash();
}

void WaterStreamAnimation::OnUpdate() {
    if (m_streamIsActive) {
        MoveBottomTo(m_waterLevel);
    }
}

void WaterStreamAnimation::MoveBottomTo(float worldY) {
    const Vec3 mouth = m_sourcePoint->Position();
    // The end stays straight below the mouth and never goes above it, or water higher than the
    // mouth would make the stream run upwards.
    m_streamBottomPoint->SetPosition({mouth.x, std::min(worldY, mouth.y), mouth.z});
    m_streamEffect->FollowKeyPoints();
}

void WaterStreamAnimation::StopStream() {
    m_streamBottomParticles->Stop();
    m_waterSplashSystem->StopSplash();
    // A fall still under way would otherwise go on moving the end, and on completion would mark
    // the stream active and start the splash again.
    m_startStreamAnimation.Kill();
    m_waterStreamSound->Stop();
    m_streamIsActive = false;
    m_animationFinished = true;
}

void WaterStreamAnimation::SetPaused(bool paused) {
    if (m_animationFinished) {
        return;
    }
    // The clip too, or it would start the stream in the middle of the pause.
    m_plugAnimation->SetSpeed(paused ? 0.0f : 1.0f);
    m_startStreamAnimation.SetTimeScale(paused ? 0.0f : 1.0f);
    m_waterSplashSystem->SetPaused(paused);
    m_streamEffect->SetPaused(paused);
    SetParticlesPaused(*m_streamBottomParticles, paused);
}

}  // namespace Tandwick
