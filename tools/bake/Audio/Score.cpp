/*
 * Turns the text notation of a piece into a flat list of timed notes. The reader goes line by
 * line, and the first word decides whether a line sets a value, declares a track, opens a section,
 * adds bars or plays sections. Bars are only stored until a "play" line names their section; the
 * tempo, beats and swing in force at that moment then turn them into notes. Tracks and sections
 * therefore have to stand above the lines that name them, and a new tempo leaves what was already
 * played as it is.
 */
#include "Audio/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <ranges>
#include <span>
#include <sstream>
#include <stdexcept>

#include "Audio/Chord.h"
#include "Audio/Dice.h"
#include "Audio/Notes.h"

namespace Tandwick {
namespace {

// The error text in ReadTrack spells this number out, so the two have to change together.
constexpr std::size_t kMostTracks = 16;
// Before the waver, a step that opens a bar gets 78 + 10 = 88, one on a later beat 78, and one
// between beats 78 - 8 = 70.
constexpr int kPlainVelocity = 78;
constexpr int kDownbeatAccent = 10;
constexpr int kOffbeatAccent = -8;
// No player is exact, and an exact one sounds like a machine.
constexpr double kVelocityWaver = 5.0;
// In seconds. It is added after TimeOf has converted the beat, so a slower tempo does not widen
// it.
constexpr double kTimingWaver = 0.008;

// "drums" maps to a value that no program has. KeysOf tests for it to decide whether names are
// drums or pitches.
const std::map<std::string, int> kInstruments{{"piano", 0},       {"epiano", 4},
                                              {"celesta", 8},     {"glockenspiel", 9},
                                              {"musicbox", 10},   {"vibraphone", 11},
                                              {"marimba", 12},    {"xylophone", 13},
                                              {"accordion", 21},  {"guitar", 24},
                                              {"jazzguitar", 26}, {"bass", 32},
                                              {"cello", 42},      {"pizzicato", 45},
                                              {"harp", 46},       {"strings", 49},
                                              {"horn", 60},       {"oboe", 68},
                                              {"bassoon", 70},    {"clarinet", 71},
                                              {"flute", 73},      {"ocarina", 79},
                                              {"pad", 89},        {"kalimba", 108},
                                              {"steeldrum", 114}, {"drums", Score::kDrums}};

// On a drum track the key picks the instrument and not a pitch, so KeysOf looks names up here and
// does not call ParseNote.
const std::map<std::string, int> kDrumKeys{{"kick", 36},  {"rim", 37},   {"hat", 42},   {"bongo", 60}, {"conga", 63},
                                           {"shake", 70}, {"clave", 75}, {"block", 76}, {"tri", 81},   {"jingle", 83}};

using Words = std::span<const std::string>;

/// The tokens of one bar, which share its length equally.
struct Bar {
    std::vector<std::string> tokens;
    // Most mistakes in a token show up only when the bar is played, perhaps far below. PlayPart
    // uses this to name the line where the bar was written.
    int line;
};

/// Bars by track name; the harmony goes by the name "chords".
using Section = std::map<std::string, std::vector<Bar>>;

// Returns a reference into the map, const or not as the map is. Unlike operator[], it throws on a
// missing name and does not add an entry.
template <typename Map>
auto& Find(Map& map, const std::string& name, std::string_view kind) {
    const auto found = map.find(name);
    if (found == map.end()) {
        throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, name));
    }
    return found->second;
}

// The type of the bounds decides what is read: with 0 and 127 it is an int, so "64.5" is refused
// because parsing stops at the point. The whole text has to be used up, and both bounds are
// allowed.
template <typename T>
T Number(std::string_view text, T min, T max) {
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || value < min || value > max) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", text, min, max));
    }
    return value;
}

/// An error that already names its line.
struct LineError : std::runtime_error {
    // Read passes this type on untouched. Without the distinction, an error in a played bar would
    // also get the number of the "play" line put in front.
    LineError(int line, const std::exception& cause) : runtime_error(fmt::format("line {}: {}", line, cause.what())) {}
};

class ScoreReader {
public:
    Score Read(std::string_view text) {
        std::istringstream lines{std::string(text)};
        for (std::string line; std::getline(lines, line);) {
            ++m_line;
            try {
                // Where there is no "//", find returns npos and substr keeps the whole line.
                ReadLine(Split(line.substr(0, line.find("//")), ' '));
            } catch (const LineError&) {
                throw;
            } catch (const std::exception& error) {
                throw LineError(m_line, error);
            }
        }
        // A text that only defines sections, or plays nothing but rests, ends here.
        if (m_score.notes.empty()) {
            throw std::runtime_error("nothing is played");
        }
        return std::move(m_score);
    }

private:
    void ReadLine(Words words) {
        if (words.empty()) {
            return;
        }
        // From here on there are at least two words, so the branches below can use words[1]
        // without a check.
        if (words.size() == 1) {
            throw std::runtime_error(fmt::format("something should follow \"{}\"", words[0]));
        }
        const std::string& keyword = words[0];
        if (keyword == "tempo") {
            // A tempo of 120 gives 60 / 120 = 0.5 seconds, which is also the default.
            m_secondsPerBeat = 60.0 / Number(words[1], 20.0, 300.0);
        } else if (keyword == "beats") {
            m_beats = Number<std::size_t>(words[1], 1, 12);
        } else if (keyword == "swing") {
            m_swing = Number(words[1], 0.0, 0.25);
        } else if (keyword == "level") {
            m_score.level = Number(words[1], -20.0f, 6.0f);
        } else if (keyword == "track") {
            ReadTrack(words.subspan(1));
        } else if (keyword == "section") {
            ReadSection(words.subspan(1));
        } else if (keyword == "play") {
            for (const std::string& name : words.subspan(1)) {
                Play(Find(m_sections, name, "section"));
            }
        } else {
            // Any other first word is taken for a part: a track's name, "chords", or "|" to carry
            // on. Keywords are tested first and so win over a track of the same name.
            ReadBars(keyword, words.subspan(1));
        }
    }

    void ReadTrack(Words words) {
        // The word "track" is already gone. Name and instrument make one pair and each setting
        // another, so an even count means that every words[i + 1] below exists.
        if (words.size() % 2 != 0 || m_score.tracks.size() == kMostTracks) {
            throw std::runtime_error("expected at most 16 of: track NAME INSTRUMENT [SETTING VALUE]...");
        }
        Score::Track track{.name = words[0], .program = Find(kInstruments, words[1], "instrument")};
        for (std::size_t i = 2; i < words.size(); i += 2) {
            const std::string& value = words[i + 1];
            if (words[i] == "volume") {
                track.volume = Number(value, 0, 127);
            } else if (words[i] == "pan") {
                track.pan = Number(value, -1.0, 1.0);
            } else if (words[i] == "reverb") {
                track.reverb = Number(value, 0, 127);
            } else if (words[i] == "from") {
                track.lowest = ParseNote(value);
            } else if (words[i] == "hold") {
                track.hold = Number(value, 0.05, 8.0);
            } else {
                throw std::runtime_error(fmt::format("unknown setting \"{}\"", words[i]));
            }
        }
        m_score.tracks.push_back(track);
    }

    void ReadSection(Words words) {
        if (words.size() != 1 && (words.size() != 3 || words[1] != "like")) {
            throw std::runtime_error("expected: section NAME [like EARLIER]");
        }
        m_section = words[0];
        // With "like" the bars are copied, so later changes to either section leave the other
        // alone. Without it, a name used before starts again from nothing.
        m_sections[m_section] = words.size() == 3 ? Find(m_sections, words[2], "section") : Section{};
        // Otherwise a first line starting with "|" would carry on a part named in the section
        // before. With the name empty, Find throws.
        m_lastPart.clear();
    }

    /// A line that starts with a bar line carries on the part above it.
    void ReadBars(const std::string& name, Words words) {
        if (m_section.empty()) {
            throw std::runtime_error(fmt::format("\"{}\" is no keyword, and no section has begun", name));
        }
        Section& section = m_sections[m_section];
        if (name != "|") {
            if (name != "chords" && std::ranges::count(m_score.tracks, name, &Score::Track::name) == 0) {
                throw std::runtime_error(fmt::format("unknown track \"{}\"", name));
            }
            m_lastPart = name;
            // Naming a part replaces its bars, including those copied by "like". Only lines that
            // start with "|" append.
            section[name].clear();
        }
        std::vector<Bar>& bars = Find(section, m_lastPart, "track");
        // Bar lines at the end or side by side leave empty stretches, which are skipped. A silent
        // bar therefore needs a "." of its own.
        for (const auto tokens : std::views::split(words, std::string("|"))) {
            if (tokens.empty()) {
                continue;
            }
            // Either each beat splits into equal steps or each step lasts whole beats. With 4
            // beats, 1, 2, 4, 8 or 12 tokens fit, while 3 or 6 do not.
            if (tokens.size() % m_beats != 0 && m_beats % tokens.size() != 0) {
                throw std::runtime_error(fmt::format("{} steps do not fit a bar of {} beats", tokens.size(), m_beats));
            }
            bars.push_back({{tokens.begin(), tokens.end()}, m_line});
        }
    }

    void Play(const Section& section) {
        const std::vector<Bar>& chords = Find(section, "chords", "part");
        for (std::size_t track = 0; track < m_score.tracks.size(); ++track) {
            if (const auto part = section.find(m_score.tracks[track].name); part != section.end()) {
                PlayPart(track, part->second, chords);
            }
        }
        // The chords alone set how long a section lasts: 8 bars of 4 beats at 0.5 seconds add 16
        // seconds. This has to come after all tracks, because TimeOf counts from this length and
        // the parts start together.
        m_score.length += static_cast<double>(chords.size() * m_beats) * m_secondsPerBeat;
    }

    /// A part shorter than the chords repeats.
    void PlayPart(std::size_t track, const std::vector<Bar>& bars, const std::vector<Bar>& chords) {
        // Two bars under eight chords play four times, while three are refused. The test for empty
        // comes first because the remainder would otherwise divide by zero.
        if (bars.empty() || chords.size() % bars.size() != 0) {
            throw std::runtime_error(fmt::format("the {} bars of \"{}\" do not fit {} bars of chords", bars.size(),
                                                 m_score.tracks[track].name, chords.size()));
        }
        // Starts the part with nothing to hold, so that an opening "-" cannot lengthen notes of
        // the previous track. It is not reset between bars, so a "-" can hold a note across a bar
        // line.
        m_firstSounding = m_score.notes.size();
        for (std::size_t i = 0; i < chords.size(); ++i) {
            const Bar& bar = bars[i % bars.size()];
            try {
                PlayBar(track, bar, chords[i], static_cast<double>(i * m_beats));
            } catch (const std::exception& error) {
                throw LineError(bar.line, error);
            }
        }
    }

    void PlayBar(std::size_t track, const Bar& bar, const Bar& chords, double firstBeat) {
        const std::size_t steps = bar.tokens.size();
        const double stepBeats = static_cast<double>(m_beats) / static_cast<double>(steps);
        for (std::size_t i = 0; i < steps; ++i) {
            const double beat = firstBeat + static_cast<double>(i) * stepBeats;
            // Taken between two swung times, so that long and short halves of a beat get their own
            // lengths. The track's hold then scales it.
            const double length = (TimeOf(beat + stepBeats) - TimeOf(beat)) * m_score.tracks[track].hold;
            if (bar.tokens[i] == "-") {
                // Lengthens every note of the last struck step, a whole chord included. At a hold
                // of 0.95, a step of 0.5 seconds followed by one "-" sounds for 0.475 + 0.475 =
                // 0.95 seconds.
                for (Score::Note& note : std::span(m_score.notes).subspan(m_firstSounding)) {
                    note.length += length;
                }
                continue;
            }
            // Moved before the keys are added, so it marks the first of them. After a "." it
            // points past the last note, and a following "-" holds nothing.
            m_firstSounding = m_score.notes.size();
            // With 8 steps in 4 beats, step 2 gives 8 % 8 = 0 and is on a beat, while step 3 gives
            // 12 % 8 = 4 and is between beats.
            const int accent = i == 0 ? kDownbeatAccent : (i * m_beats % steps == 0 ? 0 : kOffbeatAccent);
            // Spreads the chords of the bar over its steps by whole-number division: with 8 steps
            // and 2 chords, steps 0 to 3 take the first and 4 to 7 the second.
            const Chord chord(chords.tokens[i * chords.tokens.size() / steps]);
            for (const int key : KeysOf(bar.tokens[i], m_score.tracks[track], chord)) {
                const int velocity = kPlainVelocity + accent + static_cast<int>(kVelocityWaver * m_dice.Signed());
                m_score.notes.push_back({track, key, velocity, TimeOf(beat) + kTimingWaver * m_dice.Unit(), length});
            }
        }
    }

    /// Swing stretches the first half of each beat at the cost of the second.
    double TimeOf(double beat) const {
        // The added term is 0 at each whole beat and largest halfway, so beats stay in place. With
        // a swing of 0.25 and beats of 0.5 seconds, beat 2.5 moves to 2.75, or 1.375 seconds into
        // the section.
        const double fraction = beat - std::floor(beat);
        return m_score.length + (beat + m_swing * (1.0 - std::abs(2.0 * fraction - 1.0))) * m_secondsPerBeat;
    }

    static std::vector<int> KeysOf(const std::string& token, const Score::Track& track, const Chord& chord) {
        if (token == ".") {
            return {};
        }
        if (token == "X") {
            return chord.Voicing(track.lowest);
        }
        std::vector<int> keys;
        for (const std::string& name : Split(token, '+')) {
            if (track.program == Score::kDrums) {
                keys.push_back(Find(kDrumKeys, name, "drum"));
            } else if (name.front() >= '0' && name.front() <= '9') {
                // A number is resolved against the chord of the current step, so a repeated bar
                // can follow the harmony. A note name gives the same key under every chord.
                keys.push_back(chord.Key(Number(name, 0, 22), track.lowest));
            } else {
                keys.push_back(ParseNote(name));
            }
        }
        return keys;
    }

    Score m_score;
    std::map<std::string, Section> m_sections;
    std::string m_section;
    std::string m_lastPart;
    double m_secondsPerBeat = 0.5;
    std::size_t m_beats = 4;
    double m_swing = 0.0;
    int m_line = 0;
    /// The notes from this index on are the ones that a "-" holds.
    std::size_t m_firstSounding = 0;
    Dice m_dice{1};
};

}  // namespace

Score ParseScore(std::string_view text) {
    return ScoreReader().Read(text);
}

}  // namespace Tandwick
