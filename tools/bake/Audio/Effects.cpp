/*
 * Filters, echoes and reverberates samples in place. Filter keeps the length, while AddEcho and
 * AddRoom lengthen the samples to hold what rings on. The room is a set of parallel feedback
 * delays, mixed to one signal and then smeared by diffusers in series.
 */
#include "Audio/Effects.h"

#include <array>
#include <numbers>

namespace Tandwick {
namespace {

constexpr std::size_t kSamplesPerRetune = 16;
constexpr double kHighestCutoff = 0.45 * kSampleRate;
constexpr float kFaintestEcho = 0.004f;

// Delays in samples. They are primes, so that their reflections never line up and ring.
constexpr std::array<std::size_t, 6> kReflections{1049, 1163, 1289, 1409, 1531, 1663};
constexpr std::array<std::size_t, 3> kDiffusers{521, 317, 139};
constexpr std::size_t kSideOffset = 30;
constexpr float kWallDamping = 0.35f;

Samples Reflect(const Samples& dry, std::size_t delay, double decaySeconds) {
    // Chosen so that the passes made within the decay time multiply to 0.001, or -60 dB. A delay
    // of a hundredth of that time gives 0.933, and 0.933 to the power of 100 is about 0.001.
    const auto feedback = static_cast<float>(std::pow(0.001, static_cast<double>(delay) / kSampleRate / decaySeconds));
    Samples out(dry.size());
    float damped = 0.0f;
    for (std::size_t i = delay; i < out.size(); ++i) {
        // A one-pole lowpass in the feedback path, so high tones die away sooner than low ones, as
        // they do between real walls.
        damped += (out[i - delay] - damped) * (1.0f - kWallDamping);
        out[i] = dry[i - delay] + damped * feedback;
    }
    return out;
}

// An all-pass: it spreads sounds in time but leaves the balance of frequencies as it was. The slot
// i % delay holds what was stored `delay` samples earlier.
void Diffuse(Samples& samples, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& delayed = line[i % delay];
        const float fed = samples[i] + 0.5f * delayed;
        samples[i] = delayed - 0.5f * fed;
        delayed = fed;
    }
}

}  // namespace

// A state-variable filter with trapezoidal integrators, which stays stable however fast the cutoff moves.
void Filter(Samples& samples, FilterKind kind, const Contour& cutoff, double q, bool cyclic) {
    const double damping = 1.0 / q;
    double bandState = 0.0;
    double lowState = 0.0;
    double g = 0.0;
    const auto process = [&](std::size_t i) {
        // The tangent is costly, so the cutoff is renewed every 16 samples. Index 0 is among them,
        // which sets g before its first use.
        if (i % kSamplesPerRetune == 0) {
            const double hertz = cutoff.Geometric(static_cast<double>(i) / static_cast<double>(samples.size()));
            g = std::tan(std::numbers::pi * std::min(hertz, kHighestCutoff) / kSampleRate);
        }
        const double band = (bandState + g * (samples[i] - lowState)) / (1.0 + g * (g + damping));
        const double low = lowState + g * band;
        bandState = 2.0 * band - bandState;
        lowState = 2.0 * low - lowState;
        if (kind == FilterKind::Highpass) {
            return samples[i] - damping * band - low;
        }
        // The factor `damping` brings the band's gain at the cutoff to 1, whatever q is.
        return kind == FilterKind::Lowpass ? low : damping * band;
    };
    // A turn that is thrown away leaves the filter in the state in which the loop will end.
    for (std::size_t i = 0; cyclic && i < samples.size(); ++i) {
        process(i);
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(process(i));
    }
}

void AddEcho(Samples& samples, double delay, float feedback) {
    const Samples dry = samples;
    std::size_t offset = 0;
    // With a feedback of 0.5 this adds seven repeats, the last at 0.0078. The feedback must be
    // below 1, or the gain never sinks to the limit.
    for (float gain = feedback; gain > kFaintestEcho; gain *= feedback) {
        offset += SampleCount(delay);
        MixInto(samples, dry, offset, gain);
    }
}

void AddRoom(Samples& samples, float amount, std::size_t side) {
    const double decaySeconds = 0.3 + 1.7 * amount;
    // Silence for the tail to ring in, from 0.3 seconds up to 2 for an amount of 1.
    samples.resize(samples.size() + SampleCount(decaySeconds));
    Samples wet;
    for (const std::size_t delay : kReflections) {
        MixInto(wet, Reflect(samples, delay + side * kSideOffset, decaySeconds), 0, 1.0f / kReflections.size());
    }
    for (const std::size_t delay : kDiffusers) {
        Diffuse(wet, delay + side * kSideOffset);
    }
    MixInto(samples, wet, 0, amount);
}

}  // namespace Tandwick
