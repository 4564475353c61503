/*
 * Splits a chord symbol into root, quality and bass, and turns these into MIDI keys. The
 * constructor does the parsing and throws on errors, so Key and Voicing can rely on a known
 * quality with at least three intervals.
 */
#include "Audio/Chord.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "Audio/Notes.h"

namespace Tandwick {
namespace {

const std::map<std::string_view, std::vector<int>> kQualities{
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},    {"maj7", {0, 4, 7, 11}},
    {"m7", {0, 3, 7, 10}}, {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},    {"sus4", {0, 5, 7}},
    {"sus2", {0, 2, 7}},   {"7sus4", {0, 5, 7, 10}}, {"m7b5", {0, 3, 6, 10}}, {"dim", {0, 3, 6, 9}}};

// The remainder of a negative number is negative, hence the second round. For lowest 60 and pitch
// class 9, -51 % 12 is -3, then 9, which gives key 69. Pitch classes outside 0 to 11 fold in as
// well.
int AtOrAbove(int lowest, int pitchClass) {
    return lowest + ((pitchClass - lowest) % kSemitonesPerOctave + kSemitonesPerOctave) % kSemitonesPerOctave;
}

}  // namespace

Chord::Chord(std::string_view symbol) {
    const std::size_t slash = symbol.find('/');
    std::string_view quality = symbol.substr(0, slash);
    std::string_view bassName = slash == std::string_view::npos ? "" : symbol.substr(slash + 1);
    const std::optional<int> root = TakePitchClass(quality);
    const std::optional<int> bass = bassName.empty() ? root : TakePitchClass(bassName);
    // TakePitchClass has cut the note names off both views. What is left of the first must be a
    // known quality, and of the second nothing.
    if (!root || !bass || !bassName.empty() || !kQualities.contains(quality)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a chord", symbol));
    }
    m_root = *root;
    m_bass = *bass;
    m_intervals = kQualities.at(quality);
}

int Chord::Key(int degree, int lowest) const {
    constexpr int kDegreesPerOctave = 7;
    if (degree == 0) {
        return AtOrAbove(lowest, m_bass);
    }
    // Degree 10 is a third (9 % 7 = 2, index 1) one octave up: for "C" from 48 that is 48 + 4 + 12
    // = 64.
    const int withinOctave = (degree - 1) % kDegreesPerOctave;
    if (withinOctave % 2 != 0) {
        throw std::runtime_error(fmt::format("a chord has no degree {}", degree));
    }
    // A triad answers for its missing seventh with the octave.
    const auto index = static_cast<std::size_t>(withinOctave / 2);
    const int interval = index < m_intervals.size() ? m_intervals[index] : kSemitonesPerOctave;
    return AtOrAbove(lowest, m_root) + interval + (degree - 1) / kDegreesPerOctave * kSemitonesPerOctave;
}

std::vector<int> Chord::Voicing(int lowest) const {
    std::vector<int> keys;
    for (const int interval : m_intervals) {
        // Folds each note by itself, so the keys need not ascend: "F" from 60 gives 65, 69, 60.
        keys.push_back(AtOrAbove(lowest, m_root + interval));
    }
    return keys;
}

}  // namespace Tandwick
