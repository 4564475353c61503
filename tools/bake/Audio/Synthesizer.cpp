/*
 * Renders a recipe to audio. The mix runs through the repeats, steps and keys of each layer, has
 * every note rendered at a peak of 1, and adds it at its start with its own gain and pan. Echo and
 * room follow, and then the sound is either folded into a loop and levelled or levelled and
 * trimmed. A layer of length 0 is cyclic: it takes the loop's length, and its contours and wobbles
 * have to end where they began.
 */
#include "Audio/Synthesizer.h"

#include <numbers>

#include "Audio/Effects.h"
#include "Audio/Notes.h"
#include "Audio/Waves.h"

namespace Tandwick {
namespace {

constexpr float kSoundLoudness = -16.0f;
constexpr double kLoudnessWindow = 0.1;
// In seconds: the stretch over which a note that is not cyclic runs down to zero, so that it does
// not end in a click.
constexpr double kRelease = 0.006;
/// A strike has fallen by some 43 dB when its length is up.
constexpr double kStrikeDamping = 5.0;
constexpr double kScatterSemitones = 5.0;
constexpr double kScatterGain = 0.7;
constexpr double kStereoWidth = 0.8;

// Turns semitones into a factor for frequencies: 12 gives 2 and -12 gives 0.5. Intervals are added
// as semitones first and converted once.
double Interval(double semitones) {
    return std::exp2(semitones / kSemitonesPerOctave);
}

/// One note of a layer, with its length and tuning settled.
class Note {
public:
    Note(const SoundLayer& layer, double tuning, double loop)
        : m_layer(layer), m_tuning(tuning), m_cyclic(layer.length == 0.0), m_length(m_cyclic ? loop : layer.length) {}

    /// Peaks at 1, so that a layer's gain means the same whatever its wave and filters.
    Samples Render(Dice& dice) const {
        // The envelope comes after the filters, so that whatever they add at the end fades too.
        // The peak is measured last, since each step before it changes the level.
        Samples samples = GenerateWave(m_layer, Frequencies(), m_cyclic, dice);
        ApplyFilter(samples, FilterKind::Lowpass, m_layer.lowpass);
        ApplyFilter(samples, FilterKind::Highpass, m_layer.highpass);
        ApplyFilter(samples, FilterKind::Bandpass, m_layer.bandpass);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] *= static_cast<float>(Amplitude(Position(i)));
        }
        const float peak = PeakOf(samples);
        for (float& sample : samples) {
            // A silent note stays at zero, where the division would give NaN.
            sample = peak > 0.0f ? sample / peak : 0.0f;
        }
        return samples;
    }

private:
    // The place in the note as a share of its length, starting at 0. Contours and wobbles are read
    // by it.
    double Position(std::size_t sample) const { return static_cast<double>(sample) / kSampleRate / m_length; }

    double Swing(const Wobble& wobble, double position) const {
        if (wobble.depth == 0.0) {
            return 0.0;
        }
        // A cyclic note needs whole swings to meet its own start. At 0.3 Hz in a loop of 4
        // seconds, 1.2 cycles become 1.
        const double cycles = m_cyclic ? std::max(1.0, std::round(wobble.rate * m_length)) : wobble.rate * m_length;
        return std::sin(2.0 * std::numbers::pi * cycles * position);
    }

    std::vector<double> Frequencies() const {
        std::vector<double> frequencies(SampleCount(m_length));
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            const double position = Position(i);
            const double bend =
                m_layer.bend.Linear(position) + m_layer.vibrato.depth * Swing(m_layer.vibrato, position);
            frequencies[i] = m_layer.pitch.Geometric(position) * m_tuning * Interval(bend);
        }
        return frequencies;
    }

    // Takes the contour by copy because it is scaled here. Cutoffs follow the transposition, rise
    // and detuning, but not the keys in a layer's notes, which change the pitch and not the
    // tuning.
    void ApplyFilter(Samples& samples, FilterKind kind, Contour cutoff) const {
        if (cutoff.empty()) {
            return;
        }
        for (double& hertz : cutoff.points) {
            hertz *= m_tuning;
        }
        Filter(samples, kind, cutoff, m_layer.q, m_cyclic);
    }

    double Amplitude(double position) const {
        // Swings between 1 - depth and 1, so tremolo only lowers the level: a depth of 0.4 moves
        // it between 0.6 and 1.
        const double tremolo = 1.0 - m_layer.tremolo.depth * (0.5 - 0.5 * Swing(m_layer.tremolo, position));
        // Attack and release are left out here, as they would put a gap at the seam of the loop.
        if (m_cyclic) {
            return tremolo * (m_layer.envelope.empty() ? 1.0 : m_layer.envelope.Linear(position));
        }
        const double time = position * m_length;
        const double body = m_layer.envelope.empty()
                                ? std::exp(-kStrikeDamping * std::max(0.0, time - m_layer.attack) / m_length)
                                : m_layer.envelope.Linear(position);
        // With an attack of 0 the comparison fails from the first sample on, so nothing is divided
        // by zero.
        const double onset = time < m_layer.attack ? time / m_layer.attack : 1.0;
        return tremolo * body * onset * std::min(1.0, (m_length - time) / kRelease);
    }

    const SoundLayer& m_layer;
    double m_tuning;
    // Has to be declared before m_length, whose initialiser reads it.
    bool m_cyclic;
    double m_length;
};

/// Lays the layers of one recipe over each other.
class Mix {
public:
    explicit Mix(const SoundRecipe& recipe) : m_recipe(recipe) { m_out.channels.resize(recipe.stereo ? 2 : 1); }

    void Add(SoundLayer layer) {
        if (layer.length == 0.0) {
            CloseContours(layer);
        }
        for (int i = 0; i < layer.repeat; ++i) {
            // Without scatter the repeats are evenly spaced: at 0.5 and every 0.1, the third
            // starts at 0.7 seconds. The rise and the fade also go by the index: a fade of 0.5
            // gives gains of 1, 0.5 and 0.25.
            const double start = layer.at + layer.every * (i + layer.scatter * m_dice.Unit());
            const double detune = layer.scatter * kScatterSemitones * m_dice.Signed();
            const double gain =
                layer.gain * std::pow(layer.fade, i) * (1.0 - layer.scatter * kScatterGain * m_dice.Unit());
            const double pan = layer.scatter > 0.0 ? kStereoWidth * m_dice.Signed() : 0.0;
            AddPhrase(layer, {start, Interval(m_recipe.transpose + layer.rise * i + detune), gain, pan});
        }
    }

    Recording Take() { return std::move(m_out); }

private:
    struct Stroke {
        double start;
        double tuning;
        double gain;
        double pan;
    };

    /// What glides in a layer that goes all the way round has to come back to where it started.
    static void CloseContours(SoundLayer& layer) {
        for (Contour* contour : {&layer.pitch, &layer.bend, &layer.envelope, &layer.lowpass, &layer.highpass,
                                 &layer.bandpass, &layer.firstFormant, &layer.secondFormant}) {
            // A contour of 400 and 600 becomes 400, 600, 400. One with a single point already ends
            // where it starts and stays as it is.
            if (!contour->empty() && contour->points.front() != contour->points.back()) {
                contour->points.push_back(contour->points.front());
            }
        }
    }

    // Both arguments are copies, since the pitch and the start change along the way. Keys of one
    // step share a start, and an empty step only moves it on.
    void AddPhrase(SoundLayer layer, Stroke stroke) {
        if (layer.notes.empty()) {
            AddNote(layer, stroke);
        }
        for (const std::vector<int>& keys : layer.notes) {
            for (const int key : keys) {
                layer.pitch = {{FrequencyOf(key)}};
                AddNote(layer, stroke);
            }
            stroke.start += layer.step;
        }
    }

    void AddNote(const SoundLayer& layer, const Stroke& stroke) {
        const Note note(layer, stroke.tuning, m_recipe.loop);
        Samples samples;
        for (std::size_t side = 0; side < m_out.channels.size(); ++side) {
            // Each ear gets its own take of a layer that goes all the way round: noise then surrounds the listener.
            if (side == 0 || layer.length == 0.0) {
                samples = note.Render(m_dice);
            }
            // The squares of the two shares add up to 2, so panning keeps the total power. A pan
            // of 0.8 gives about 0.45 on the left and 1.34 on the right, and a pan of 0 gives 1 on
            // both.
            const double share = m_recipe.stereo ? std::sqrt(1.0 + (side == 0 ? -stroke.pan : stroke.pan)) : 1.0;
            MixInto(m_out.channels[side], samples, SampleCount(stroke.start), static_cast<float>(stroke.gain * share));
        }
    }

    const SoundRecipe& m_recipe;
    Recording m_out;
    Dice m_dice{1};
};

}  // namespace

Recording Synthesize(const SoundRecipe& recipe) {
    Mix mix(recipe);
    for (const SoundLayer& layer : recipe.layers) {
        mix.Add(layer);
    }
    Recording recording = mix.Take();
    for (std::size_t side = 0; side < recording.channels.size(); ++side) {
        AddEcho(recording.channels[side], recipe.echoDelay, recipe.echoFeedback);
        if (recipe.room > 0.0f) {
            AddRoom(recording.channels[side], recipe.room, side);
        }
    }
    // A loop is heard for as long as it lasts, so it is levelled as a whole.
    if (recipe.loop > 0.0) {
        // Comes after echo and room, whose tails ring on past the loop's end and are laid over its
        // start. That changes the level, so Normalize has to follow.
        recording.FoldIntoLoop(SampleCount(recipe.loop));
        recording.Normalize(kSoundLoudness + recipe.level, recipe.loop);
    } else {
        recording.Normalize(kSoundLoudness + recipe.level, kLoudnessWindow);
        recording.TrimSilence();
    }
    return recording;
}

}  // namespace Tandwick
