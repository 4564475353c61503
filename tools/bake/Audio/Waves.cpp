#include "Audio/Waves.h"

#include <array>
#include <numbers>
#include <numeric>
#include <span>

#include "Audio/Effects.h"

namespace Tandwick {
namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
constexpr double kHighestPartial = 0.4 * kSampleRate;
constexpr double kFormantSharpness = 4.0;

/// An overtone of something struck: `damping` is how much faster than the fundamental it dies.
struct Partial {
    double ratio;
    double gain;
    double damping;
};

constexpr std::array<Partial, 5> kBell{{{1, 1, 0}, {2, 0.3, 2}, {3.01, 0.14, 4}, {4.2, 0.16, 9}, {5.43, 0.08, 16}}};
constexpr std::array<Partial, 3> kWood{{{1, 1, 0}, {3.98, 0.35, 14}, {9.6, 0.12, 40}}};

/// A string plucked a fifth of the way along.
std::vector<Partial> StringPartials() {
    constexpr int kHarmonics = 14;
    std::vector<Partial> partials;
    for (int n = 1; n <= kHarmonics; ++n) {
        partials.push_back({n * 1.0, std::sin(n * std::numbers::pi / 5.0) / std::pow(n, 1.4), (n - 1) * 2.0});
    }
    return partials;
}

/// Walks a note sample by sample, giving a shape its phase in cycles, the phase's step and the position in the note.
class Oscillator {
public:
    Oscillator(const std::vector<double>& frequencies, bool cyclic)
        : m_frequencies(frequencies),
          m_cyclic(cyclic),
          m_cycles(std::accumulate(frequencies.begin(), frequencies.end(), 0.0) / kSampleRate) {}

    /// In a loop, an overtone's ratio is nudged so that a whole number of its cycles fits.
    double Fitted(double ratio) const {
        return m_cyclic ? std::max(1.0, std::round(m_cycles * ratio)) / m_cycles : ratio;
    }

    /// What is left of something that dies away during the note. Nothing dies in a loop.
    double Damped(double damping, double position) const { return m_cyclic ? 1.0 : std::exp(-damping * position); }

    template <typename Shape>
    Samples Run(double ratio, Shape shape) const {
        const double scale = Fitted(ratio) / kSampleRate;
        Samples out(m_frequencies.size());
        double phase = 0.0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double step = m_frequencies[i] * scale;
            out[i] = static_cast<float>(shape(phase, step, static_cast<double>(i) / static_cast<double>(out.size())));
            phase += step;
        }
        return out;
    }

private:
    const std::vector<double>& m_frequencies;
    bool m_cyclic;
    double m_cycles;
};

/// A ramp whose jump is rounded over two samples, which keeps it from aliasing.
double Saw(double phase, double step, double) {
    const double t = phase - std::floor(phase);
    if (t < step) {
        return 2.0 * t - 1.0 + (1.0 - t / step) * (1.0 - t / step);
    }
    if (t > 1.0 - step) {
        return 2.0 * t - 1.0 - (1.0 + (t - 1.0) / step) * (1.0 + (t - 1.0) / step);
    }
    return 2.0 * t - 1.0;
}

double Square(double phase, double step, double position) {
    return Saw(phase, step, position) - Saw(phase + 0.5, step, position);
}

double Sine(double phase, double, double) {
    return std::sin(kTurn * phase);
}

double Triangle(double phase, double, double) {
    return 4.0 * std::abs(phase + 0.25 - std::round(phase + 0.25)) - 1.0;
}

Samples Struck(const Oscillator& oscillator, std::span<const Partial> partials) {
    Samples out;
    for (const Partial& partial : partials) {
        const auto shape = [&](double phase, double step, double position) {
            const bool audible = step * kSampleRate < kHighestPartial;
            return audible ? std::sin(kTurn * phase) * oscillator.Damped(partial.damping, position) : 0.0;
        };
        MixInto(out, oscillator.Run(partial.ratio, shape), 0, static_cast<float>(partial.gain));
    }
    return out;
}

Samples Modulated(const Oscillator& oscillator, const SoundLayer& layer) {
    const double ratio = oscillator.Fitted(layer.fmRatio) / oscillator.Fitted(1.0);
    return oscillator.Run(1.0, [&](double phase, double, double position) {
        const double depth = layer.fmDepth * oscillator.Damped(2.0, position);
        return std::sin(kTurn * phase + depth * std::sin(kTurn * phase * ratio));
    });
}

/// Separate clicks at random, as many in a second as the frequency says; most are faint.
Samples Crackle(const Oscillator& oscillator, Dice& dice) {
    return oscillator.Run(1.0, [&](double, double step, double position) {
        if (position == 0.0) {
            return 0.5;
        }
        return dice.Unit() < step ? std::pow(dice.Signed(), 3) : 0.0;
    });
}

Samples Voice(const Oscillator& oscillator, const SoundLayer& layer, bool cyclic) {
    Samples first = oscillator.Run(1.0, Saw);
    Samples second = first;
    Filter(first, FilterKind::Bandpass, layer.firstFormant, kFormantSharpness, cyclic);
    Filter(second, FilterKind::Bandpass, layer.secondFormant, 2.0 * kFormantSharpness, cyclic);
    MixInto(first, second, 0, 0.8f);
    MixInto(first, oscillator.Run(1.0, Sine), 0, -0.12f);
    return first;
}

}  // namespace

Samples GenerateWave(const SoundLayer& layer, const std::vector<double>& frequencies, bool cyclic, Dice& dice) {
    const Oscillator oscillator(frequencies, cyclic);
    switch (layer.wave) {
        case Wave::Sine:
            return oscillator.Run(1.0, Sine);
        case Wave::Triangle:
            return oscillator.Run(1.0, Triangle);
        case Wave::Square:
            return oscillator.Run(1.0, Square);
        case Wave::Saw:
            return oscillator.Run(1.0, Saw);
        case Wave::Noise:
            return oscillator.Run(1.0, [&](double, double, double) { return dice.Signed(); });
        case Wave::Crackle:
            return Crackle(oscillator, dice);
        case Wave::Pluck:
            return Struck(oscillator, StringPartials());
        case Wave::Bell:
            return Struck(oscillator, kBell);
        case Wave::Wood:
            return Struck(oscillator, kWood);
        case Wave::Fm:
            return Modulated(oscillator, layer);
        case Wave::Voice:
            return Voice(oscillator, layer, cyclic);
    }
    return {};
}

}  // namespace Tandwick
