/*
 * Moves a clip's position, delay and fade by the frame clock in Advance, while Sound makes a voice
 * when one is needed and passes it gain and speed. Advance never asks the voice, so timing is the
 * same without one. After a seek or a dropped voice, the next Sound of a running clip begins again
 * at m_position.
 */
#include "Engine/Audio/Playback.h"

#include "Engine/Audio/Voice.h"
#include "Engine/Core/Math.h"

namespace Tandwick {
namespace {

/// A sound that is cut dead clicks.
constexpr float kShortestFade = 0.03f;

}  // namespace

Playback::Playback(std::shared_ptr<const AudioClip> clip, const PlaybackSettings& settings, float startTime,
                   float delay)
    : m_clip(std::move(clip)),
      m_settings(settings),
      m_delay(delay),
      m_fade(settings.fadeInSeconds > 0.0f ? 0.0f : 1.0f) {
    // Played backwards from zero, a clip would end at its first step, so a start of zero means the
    // end of the clip.
    Seek(startTime == 0.0f && settings.pitch < 0.0f ? m_clip->Length() : startTime);
}

Playback::~Playback() = default;

void Playback::Stop() {
    if (m_state == State::Running) {
        m_state = State::Stopped;
    }
}

void Playback::Seek(float seconds) {
    m_position = Clamp(seconds, 0.0f, m_clip->Length());
    DropVoice();
}

void Playback::Sound(bool held) {
    if (m_state == State::Running && m_delay <= 0.0f) {
        const Voice::Route route{.loop = m_settings.loop, .backwards = m_settings.pitch < 0.0f};
        if (!m_voice || m_voice->GetRoute() != route) {
            m_voice = std::make_unique<Voice>(m_clip->File(), route, m_position);
        }
    }
    if (m_voice) {
        const float gain = Clamp01(m_settings.volume) * m_fade * AudioMixer::Gain(m_settings.group);
        m_voice->Update(gain, held || m_paused ? 0.0f : std::abs(m_settings.pitch));
    }
}

void Playback::Advance(float seconds) {
    // This comes before the check for a pause, so a playback stopped while paused still fades to
    // zero and can be let go.
    if (m_state == State::Stopped) {
        m_fade = MoveTowards(m_fade, 0.0f, seconds / std::max(m_settings.fadeOutSeconds, kShortestFade));
    }
    if (m_state != State::Running || m_paused) {
        return;
    }
    if (m_delay > 0.0f) {
        m_delay -= seconds;
        return;
    }
    m_fade = MoveTowards(m_fade, 1.0f, seconds / std::max(m_settings.fadeInSeconds, kShortestFade));
    AdvancePosition(seconds * m_settings.pitch);
}

void Playback::AdvancePosition(double seconds) {
    const double length = m_clip->Length();
    m_position += seconds;
    if (m_settings.loop) {
        // Rounding down wraps both ways: in a clip of 10 seconds, 10.5 becomes 0.5 and -0.5
        // becomes 9.5.
        m_position -= std::floor(m_position / length) * length;
    } else if (m_position < 0.0 || m_position >= length) {
        m_state = State::Ended;
    }
}

void Playback::DropVoice() {
    m_voice.reset();
}

// The device runs a little behind the frame clock, so a clip that has ended is left to sound out.
bool Playback::HasDiedAway() const {
    // A voice that still loops after looping was switched off would never end by itself, so it is
    // not waited for.
    return IsOver() && (!m_voice || m_voice->HasEnded() || m_voice->GetRoute().loop != m_settings.loop ||
                        (m_state == State::Stopped && m_fade == 0.0f));
}

}  // namespace Tandwick
