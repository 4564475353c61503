#pragma once

#include "Engine/Audio/Playback.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Plays one clip at a time, in unscaled time. It falls silent when disabled, and cannot be started while it is.
class AudioSource final : public Component {
public:
    /// Starts again from the beginning if it is playing. Otherwise it goes on from where it was paused or set to.
    void Play() { PlayDelayed(0.0f); }
    /// It counts as playing while it waits.
    void PlayDelayed(float seconds);
    /// Plays a clip beside its own, at its volume and pitch. Nothing stops that clip before its end.
    void PlayOneShot(const Asset<AudioClip>& clip, float volumeScale = 1.0f);
    /// Also rewinds.
    void Stop();
    void Pause();
    /// Does nothing unless it was paused.
    void Resume();
    bool IsPlaying() const { return IsUnderWay() && !m_playback->IsPaused(); }

    /// In seconds into the clip.
    float PlaybackTime() const { return IsUnderWay() ? m_playback->Position() : m_startTime; }
    void SetPlaybackTime(float seconds);

    const Asset<AudioClip>& Clip() const { return m_clip; }
    /// A different clip stops it.
    void SetClip(Asset<AudioClip> clip);

    /// From 0 to 1.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    /// The speed. A negative one plays backwards.
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool IsLooping() const { return m_loop; }
    void SetLoop(bool loop);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFieldsChanged() override;

    bool IsUnderWay() const { return m_playback && !m_playback->IsOver(); }
    PlaybackSettings Settings() const;

    Asset<AudioClip> m_clip;
    AudioGroup m_group = AudioGroup::Sound;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_playOnEnable = false;
    /// Only the ear notices these: a source that is fading out has already stopped.
    float m_fadeInSeconds = 0.0f;
    float m_fadeOutSeconds = 0.0f;

    std::shared_ptr<Playback> m_playback;
    float m_startTime = 0.0f;

    COMPONENT(AudioSource, Component,
              (m_clip, m_group, m_volume, m_pitch, m_loop, m_playOnEnable, m_fadeInSeconds, m_fadeOutSeconds),
              (Play, Stop, Pause, Resume))
};

}  // namespace Tandwick
