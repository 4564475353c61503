/*
 * Steers one shared Playback by the component's fields and life cycle. PlayDelayed starts it
 * through AudioOutput, and the setters end in OnFieldsChanged, which hands new settings to a
 * playback under way or stops it. With none under way, m_startTime holds where the next start
 * begins.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioOutput.h"

namespace Tandwick {

REGISTER_COMPONENT(AudioSource);

void AudioSource::PlayDelayed(float seconds) {
    if (!m_clip || !IsActiveAndEnabled()) {
        return;
    }
    // This must be read before Stop, which sets m_startTime to zero. A paused source gives its
    // position here, an idle one the time it was set to.
    const float startTime = IsPlaying() ? 0.0f : PlaybackTime();
    Stop();
    m_playback = AudioOutput::Play(m_clip.Get(), Settings(), startTime, seconds);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volumeScale) {
    if (clip && IsActiveAndEnabled()) {
        AudioOutput::Play(clip.Get(), {.group = m_group, .volume = m_volume * volumeScale, .pitch = m_pitch});
    }
}

void AudioSource::Stop() {
    if (m_playback) {
        std::exchange(m_playback, nullptr)->Stop();
    }
    m_startTime = 0.0f;
}

void AudioSource::Pause() {
    if (IsUnderWay()) {
        m_playback->SetPaused(true);
    }
}

void AudioSource::Resume() {
    if (IsUnderWay()) {
        m_playback->SetPaused(false);
    }
}

void AudioSource::SetPlaybackTime(float seconds) {
    if (IsUnderWay()) {
        m_playback->Seek(seconds);
    } else {
        m_startTime = seconds;
    }
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    m_clip = std::move(clip);
    OnFieldsChanged();
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    OnFieldsChanged();
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = pitch;
    OnFieldsChanged();
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    OnFieldsChanged();
}

void AudioSource::OnEnable() {
    if (m_playOnEnable) {
        Play();
    }
}

void AudioSource::OnFieldsChanged() {
    if (!IsUnderWay()) {
        return;
    }
    // Files are compared, so another asset of the same file plays on with the new settings. An
    // emptied clip stops it.
    if (m_clip && m_clip->File() == m_playback->Clip().File()) {
        m_playback->Configure(Settings());
    } else {
        Stop();
    }
}

PlaybackSettings AudioSource::Settings() const {
    return {m_group, m_volume, m_pitch, m_loop, m_fadeInSeconds, m_fadeOutSeconds};
}

}  // namespace Tandwick
