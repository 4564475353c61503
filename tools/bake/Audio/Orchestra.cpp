/*
 * Plays a score through FluidSynth offline and makes a loop of the result. Perform seats the
 * tracks on channels and turns the notes into a sorted list of key events. It then alternates
 * between rendering up to the next event and sending it, so that a change falls on its exact
 * frame. The ring-out at the end is folded over the start before the level is set.
 */
#include "Audio/Orchestra.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

namespace Tandwick {
namespace {

constexpr float kMusicLoudness = -23.0f;
constexpr double kRingOutSeconds = 5.0;
constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;

/// A key going down or, with no velocity, coming up.
struct KeyEvent {
    std::size_t frame;
    int velocity;
    int channel;
    int key;

    // Compares in the order of declaration: frame, then velocity. At one frame the releases, with
    // velocity 0, thus precede the strikes, and a note that follows another directly on the same
    // key is struck afresh.
    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> EventsOf(const Score& score) {
    std::vector<KeyEvent> events;
    for (const Score::Note& note : score.notes) {
        const int channel = static_cast<int>(note.track);
        events.push_back({SampleCount(note.start), note.velocity, channel, note.key});
        events.push_back({SampleCount(note.start + note.length), 0, channel, note.key});
    }
    std::ranges::sort(events);
    return events;
}

class Orchestra {
public:
    // The settings come first because the synthesizer reads them when it is created.
    explicit Orchestra(const std::filesystem::path& soundFont) {
        fluid_settings_setnum(m_settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(m_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(m_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(m_settings.get(), "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(m_settings.get(), "synth.reverb.damp", 0.4);
        fluid_settings_setnum(m_settings.get(), "synth.reverb.width", 1.0);
        m_synth.reset(new_fluid_synth(m_settings.get()));
        m_font = fluid_synth_sfload(m_synth.get(), soundFont.c_str(), 0);
        if (m_font == FLUID_FAILED) {
            throw std::runtime_error(fmt::format("cannot load the sound font {}", soundFont.string()));
        }
    }

    void Seat(int channel, const Score::Track& track) {
        const bool isDrums = track.program == Score::kDrums;
        fluid_synth_program_select(m_synth.get(), channel, m_font, isDrums ? kDrumBank : 0,
                                   isDrums ? 0 : track.program);
        fluid_synth_cc(m_synth.get(), channel, kVolumeControl, track.volume);
        // Maps a pan of -1, 0 and 1 to the controller values 1, 64 and 127.
        fluid_synth_cc(m_synth.get(), channel, kPanControl, 64 + static_cast<int>(std::lround(track.pan * 63.0)));
        fluid_synth_cc(m_synth.get(), channel, kReverbControl, track.reverb);
    }

    /// A key that is struck again while it rings comes up only when its last note ends.
    void Send(const KeyEvent& event) {
        // Counts the notes that hold this key on this channel, from 0 for a new entry. With two
        // overlapping notes it goes 1, 2, 1, 0, and the release at 1 is not passed on.
        int& held = m_held[{event.channel, event.key}];
        held += event.velocity > 0 ? 1 : -1;
        if (event.velocity > 0 || held == 0) {
            // A note-on with velocity 0 is a release in MIDI, so one call serves both cases.
            fluid_synth_noteon(m_synth.get(), event.channel, event.key, event.velocity);
        }
    }

    void RecordUntil(std::size_t frame, Recording& recording) {
        const std::size_t start = recording.frames();
        // Events at the same frame have nothing to render between them.
        if (frame <= start) {
            return;
        }
        Samples& left = recording.channels[0];
        Samples& right = recording.channels[1];
        left.resize(frame);
        right.resize(frame);
        // Both channels are written from `start` on, with a step of 1, so the recording must have
        // its two channels before the first call.
        fluid_synth_write_float(m_synth.get(), static_cast<int>(frame - start), &left[start], 0, 1, &right[start], 0,
                                1);
    }

private:
    // Declared before the synthesizer and so destroyed after it, since the synthesizer uses the
    // settings as long as it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_settings{new_fluid_settings(),
                                                                                   delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_synth{nullptr, delete_fluid_synth};
    int m_font = 0;
    std::map<std::pair<int, int>, int> m_held;
};

}  // namespace

Recording Perform(const Score& score, const std::filesystem::path& soundFont) {
    Orchestra orchestra(soundFont);
    for (std::size_t i = 0; i < score.tracks.size(); ++i) {
        orchestra.Seat(static_cast<int>(i), score.tracks[i]);
    }
    Recording recording{.channels = {{}, {}}};
    for (const KeyEvent& event : EventsOf(score)) {
        orchestra.RecordUntil(event.frame, recording);
        orchestra.Send(event);
    }
    // After the last release, notes and reverberation still sound; this catches their tail.
    orchestra.RecordUntil(recording.frames() + SampleCount(kRingOutSeconds), recording);
    // Folding adds the tail to the start and so changes peak and loudness, which is why it
    // precedes Normalize. The window there is the whole loop, so its average level counts.
    recording.FoldIntoLoop(SampleCount(score.length));
    recording.Normalize(kMusicLoudness + score.level, score.length);
    return recording;
}

}  // namespace Tandwick
