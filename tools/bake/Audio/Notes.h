#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tandwick {

constexpr int kSemitonesPerOctave = 12;

/// Takes a leading "C", "F#" or "Bb" off the text and gives its semitones above C.
std::optional<int> TakePitchClass(std::string_view& text);

/// The MIDI key of a name such as "C4" (middle C, 60), "F#5" or "Bb2". Throws on anything else.
int ParseNote(std::string_view name);

double FrequencyOf(int key);

/// The non-empty pieces between separators.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace Tandwick
