/*
 * Turns a rope's stretch into bursts of sound. The start of a drag, or a quick change of a stretch
 * above 1, resumes the source and runs a fade that ends by pausing it. Each frame the volume is
 * the product of a set factor, the burst's fade and a curve of the stretch, while the pitch moves
 * towards a second curve.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Rope/StretchSoundEffect.h"

#include "Engine/Audio/AudioSource.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(StretchSoundEffect);

// All for each second.
constexpr float kMaxVolumeChange = 50.0f;
constexpr float kMaxPitchChange = 10.0f;
constexpr float kCreakingStretchChange = 0.1f;

}  // namespace

void StretchSoundEffect::OnStart() {
    m_strechingSound->SetVolume(0.0f);
}

void StretchSoundEffect::SetDragged(bool dragged) {
    if (std::exchange(m_dragged, dragged) != dragged && dragged) {
        Creak();
    }
}

void StretchSoundEffect::OnUpdate() {
    // Taken before the early return, so that the previous stretch keeps up during silence and no
    // old change sets off a burst.
    const float change = std::abs(std::exchange(m_previousStretch, m_currentStretch) - m_currentStretch);
    AudioSource& sound = *m_strechingSound;
    if (!m_dragged && !sound.IsPlaying()) {
        return;
    }
    const float delta = Time::Delta();
    m_stretchVolume =
        MoveTowards(m_stretchVolume, m_stretchVolumeCurve.Evaluate(m_currentStretch), kMaxVolumeChange * delta);
    sound.SetVolume(m_volumeFactor * m_generalVolume * m_stretchVolume);
    sound.SetPitch(MoveTowards(sound.Pitch(), m_stretchPitchCurve.Evaluate(m_currentStretch), kMaxPitchChange * delta));
    // The limit is a speed: in a frame of 0.02 s the stretch must change by more than 0.002.
    if (m_currentStretch > 1.0f && change > kCreakingStretchChange * delta) {
        Creak();
    }
}

void StretchSoundEffect::Creak() {
    if (!m_strechingSound->IsPlaying()) {
        m_strechingSound->Play();
    }
    m_fadeOut = Run(FadeOut());
}

Task<> StretchSoundEffect::FadeOut() {
    for (float time = 0.0f; time < m_fadeOutTime;) {
        time += Time::Delta();
        m_generalVolume = 1.0f - Clamp01(time / m_fadeOutTime);
        co_await NextFrame();
    }
    // Not stopped, so that the next burst goes on from here and no two sound the same.
    m_strechingSound->Pause();
}

}  // namespace Tandwick
