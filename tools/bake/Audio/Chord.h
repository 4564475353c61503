#pragma once

#include <string_view>
#include <vector>

namespace Tandwick {

/// A chord symbol such as "F", "Am7", "Bbmaj7" or "C/E", which accompaniments take their notes from.
class Chord {
public:
    /// Throws on a symbol that it does not know.
    explicit Chord(std::string_view symbol);

    /// The key of degree 1, 3, 5 or 7, or of one of them octaves up (8, 10, 12 ...); degree 0 is the bass note.
    /// The root is the first at or above `lowest`.
    int Key(int degree, int lowest) const;

    /// All its notes within the octave from `lowest`, so that one chord leads smoothly to the next.
    std::vector<int> Voicing(int lowest) const;

private:
    int m_root = 0;
    int m_bass = 0;
    std::vector<int> m_intervals;
};

}  // namespace Tandwick
