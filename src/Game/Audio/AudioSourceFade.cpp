/*
 * Ramps a source's volume between silence and its own level, starting playback before the fade in
 * and stopping it after the fade out.
 */
#include "Game/Audio/AudioSourceFade.h"

namespace Tandwick {

REGISTER_COMPONENT(AudioSourceFade);

void AudioSourceFade::OnCreate() {
    // Read once, before any fade changes the source's volume; Play and Stop do nothing until this
    // has happened.
    m_baseVolume = m_audioSource->Volume();
}

void AudioSourceFade::Play() {
    if (IsCreated()) {
        m_fade = Run(FadeIn());
    }
}

void AudioSourceFade::Stop() {
    if (IsCreated()) {
        m_fade = Run(FadeOut());
    }
}

Task<> AudioSourceFade::FadeIn() {
    if (!m_audioSource->IsPlaying()) {
        m_audioSource->Play();
    }
    co_await FadeTo(1.0f, m_fadeInDuration);
}

Task<> AudioSourceFade::FadeOut() {
    co_await FadeTo(0.0f, m_fadeOutTime);
    m_audioSource->Stop();
}

Task<> AudioSourceFade::FadeTo(float level, float secondsForWholeRange) {
    // The time given covers the full range, so with 0.5 seconds a fade from 0.4 down to 0 takes
    // 0.2. A time of zero skips the loop and sets the level at once.
    while (m_volume != level && secondsForWholeRange > 0.0f) {
        SetLevel(MoveTowards(m_volume, level, Time::Delta() / secondsForWholeRange));
        co_await NextFrame();
    }
    SetLevel(level);
}

void AudioSourceFade::SetLevel(float level) {
    m_volume = level;
    m_audioSource->SetVolume(level * m_baseVolume);
}

}  // namespace Tandwick
