/*
 * Reads note names and converts them to semitones, MIDI keys and frequencies, and splits text into
 * pieces.
 */
#include "Audio/Notes.h"

#include <fmt/format.h>

#include <cmath>
#include <ranges>
#include <stdexcept>

namespace Tandwick {

std::optional<int> TakePitchClass(std::string_view& text) {
    // A letter's position is its number of semitones above C, with spaces for the black keys: E is
    // 4, F is 5.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    if (text.empty() || text.front() < 'A' || text.front() > 'G') {
        return std::nullopt;
    }
    int semitones = static_cast<int>(kKeyboard.find(text.front()));
    text.remove_prefix(1);
    if (text.starts_with('#') || text.starts_with('b')) {
        // "Cb" gives -1 and "B#" gives 12, so a caller must not take the result for 0 to 11.
        semitones += text.front() == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return semitones;
}

int ParseNote(std::string_view name) {
    std::string_view octave = name;
    const std::optional<int> pitchClass = TakePitchClass(octave);
    if (!pitchClass || octave.size() != 1 || octave.front() < '0' || octave.front() > '8') {
        throw std::runtime_error(fmt::format("\"{}\" is not a note such as C4, F#5 or Bb2", name));
    }
    // Octave 4 starts at (4 + 1) * 12 = 60. "Cb4" comes to 59, the same key as "B3".
    return (octave.front() - '0' + 1) * kSemitonesPerOctave + *pitchClass;
}

double FrequencyOf(int key) {
    constexpr int kConcertKey = 69;
    constexpr double kConcertPitch = 440.0;
    // Twelve keys up double the frequency: key 57 gives 220 Hz, key 81 gives 880.
    return kConcertPitch * std::exp2(static_cast<double>(key - kConcertKey) / kSemitonesPerOctave);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (const auto piece : std::views::split(text, separator)) {
        if (!piece.empty()) {
            pieces.emplace_back(piece.begin(), piece.end());
        }
    }
    return pieces;
}

}  // namespace Tandwick
