#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tandwick {

/// A piece of music as the notes to be played. Times are in seconds.
struct Score {
    /// One player.
    struct Track {
        std::string name;
        /// The General MIDI program, counted from 0, or kDrums.
        int program = 0;
        int volume = 90;
        /// From -1 (left) to 1 (right).
        double pan = 0.0;
        int reverb = 50;
        /// The lowest key that a chord's root may take.
        int lowest = 48;
        /// How long a note sounds, as a share of its written length.
        double hold = 0.95;
    };

    struct Note {
        std::size_t track;
        int key;
        int velocity;
        double start;
        double length;
    };

    static constexpr int kDrums = -1;

    std::vector<Track> tracks;
    std::vector<Note> notes;
    double length = 0.0;
    /// In dB from the loudness that all music shares.
    float level = 0.0f;
};

/// Reads the notation described in docs/content.md. Throws, naming the line, on anything else.
Score ParseScore(std::string_view text);

}  // namespace Tandwick
