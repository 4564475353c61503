#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"

namespace Tandwick {

class Voice;

/// How a clip is played.
struct PlaybackSettings {
    AudioGroup group = AudioGroup::Sound;
    float volume = 1.0f;
    /// The speed. A negative one plays backwards.
    float pitch = 1.0f;
    bool loop = false;
    float fadeInSeconds = 0.0f;
    float fadeOutSeconds = 0.0f;
};

/// One playing of a clip. Its state follows the frame clock; a voice, when there is a device, only makes it heard.
class Playback {
public:
    Playback(std::shared_ptr<const AudioClip> clip, const PlaybackSettings& settings, float startTime, float delay);
    ~Playback();

    void Configure(const PlaybackSettings& settings) { m_settings = settings; }
    const AudioClip& Clip() const { return *m_clip; }

    /// True once it was stopped or has reached its end, although it may still be fading out.
    bool IsOver() const { return m_state != State::Running; }
    void Stop();

    bool IsPaused() const { return m_paused; }
    void SetPaused(bool paused) { m_paused = paused; }

    float Position() const { return static_cast<float>(m_position); }
    void Seek(float seconds);

    // For the output, which runs it.

    /// Starts, steers and feeds its voice. `held` silences it where it is.
    void Sound(bool held);
    void Advance(float seconds);
    void DropVoice();
    bool HasDiedAway() const;

private:
    enum class State { Running, Ended, Stopped };

    void AdvancePosition(double seconds);

    std::shared_ptr<const AudioClip> m_clip;
    PlaybackSettings m_settings;
    State m_state = State::Running;
    bool m_paused = false;
    double m_position = 0.0;
    float m_delay;
    float m_fade;
    std::unique_ptr<Voice> m_voice;
};

}  // namespace Tandwick
