/*
 * Holds the operations on finished audio: mixing, measuring, levelling, looping, trimming and
 * saving. Normalize builds on peak and Loudness, and Loudness on a filtered copy, so measuring
 * leaves the samples as they are. The channels are taken to be equally long, and the methods that
 * change the length change it for all of them.
 */
#include "Audio/Recording.h"

#include <fmt/format.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Audio/Effects.h"

namespace Tandwick {
namespace {

constexpr float kCeiling = 0.8f;  // leaves room for the overshoot of resampling and of Vorbis
constexpr float kInaudible = 0.001f;
constexpr double kVorbisQuality = 0.4;
constexpr std::size_t kFramesPerWrite = 4096;

/// The ear all but ignores rumble and is keenest above 2 kHz.
Samples WeightedByEar(Samples samples) {
    Filter(samples, FilterKind::Highpass, Contour{{80.0}}, 0.5, false);
    Samples presence = samples;
    Filter(presence, FilterKind::Highpass, Contour{{1500.0}}, 0.3, false);
    MixInto(samples, presence, 0, 0.6f);
    return samples;
}

}  // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// The target grows where the source reaches past its end, with silence in a gap, and is never
// shortened.
void MixInto(Samples& target, const Samples& source, std::size_t offset, float gain) {
    target.resize(std::max(target.size(), offset + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[offset + i] += source[i] * gain;
    }
}

float PeakOf(const Samples& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Recording::peak() const {
    float peak = 0.0f;
    for (const Samples& channel : channels) {
        peak = std::max(peak, PeakOf(channel));
    }
    return peak;
}

// Gives the level in dB of the loudest stretch of `windowSeconds`, averaged over the channels.
float Recording::Loudness(double windowSeconds) const {
    std::vector<double> power(frames());
    for (const Samples& channel : channels) {
        const Samples weighted = WeightedByEar(channel);
        for (std::size_t i = 0; i < power.size(); ++i) {
            power[i] += weighted[i] * weighted[i];
        }
    }
    const std::size_t window = SampleCount(windowSeconds);
    double sum = 0.0;
    double loudest = 0.0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        // A running sum: the newest value enters and the one that leaves the window is taken off.
        // With a window of 3, index 3 adds power[3] and removes power[0].
        sum += power[i] - (i >= window ? power[i - window] : 0.0);
        loudest = std::max(loudest, sum);
    }
    // Divides by the full window even if the recording is shorter, so a steady tone that fills
    // half of it measures 3 dB lower.
    return static_cast<float>(10.0 * std::log10(loudest / static_cast<double>(window * channels.size())));
}

void Recording::Normalize(float loudness, double windowSeconds) {
    const float highest = peak();
    // Silence has no loudness to start from, and the ceiling below would be divided by zero.
    if (highest == 0.0f) {
        throw std::runtime_error("it is silent");
    }
    // From -29 to -23 dB takes a gain of about 2. If the peak is 0.5, the ceiling allows 0.8 / 0.5
    // = 1.6, and the smaller one wins.
    const float gain = std::min(std::pow(10.0f, (loudness - Loudness(windowSeconds)) / 20.0f), kCeiling / highest);
    for (Samples& channel : channels) {
        for (float& sample : channel) {
            sample *= gain;
        }
    }
}

void Recording::FoldIntoLoop(std::size_t length) {
    for (Samples& channel : channels) {
        for (std::size_t i = length; i < channel.size(); ++i) {
            // A tail longer than the loop wraps several times: with a length of 100, sample 250
            // lands on 50. The length must be above zero here.
            channel[i % length] += channel[i];
        }
        // Also pads a recording that is shorter than the loop with silence.
        channel.resize(length);
    }
}

// Quiet means below a thousandth of the peak, in all channels at once. At least one frame stays. A
// silent recording is not cut, since nothing lies below a threshold of zero.
void Recording::TrimSilence() {
    const float threshold = peak() * kInaudible;
    std::size_t length = frames();
    const auto isQuiet = [&](const Samples& channel) { return std::abs(channel[length - 1]) < threshold; };
    while (length > 1 && std::ranges::all_of(channels, isQuiet)) {
        --length;
    }
    for (Samples& channel : channels) {
        channel.resize(length);
    }
}

void Recording::Save(const std::filesystem::path& file) const {
    const bool isVorbis = file.extension() == ".ogg";
    std::filesystem::create_directories(file.parent_path());
    SndfileHandle out(file.string(), SFM_WRITE,
                      isVorbis ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                      static_cast<int>(channels.size()), kSampleRate);
    // The quality has to be set before the first samples are written.
    if (isVorbis) {
        double quality = kVorbisQuality;
        out.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    }
    // In pieces, because the Vorbis encoder keeps all that one call hands it on the stack.
    Samples interleaved;
    for (std::size_t start = 0; start < frames(); start += kFramesPerWrite) {
        interleaved.clear();
        for (std::size_t i = start; i < std::min(start + kFramesPerWrite, frames()); ++i) {
            for (const Samples& channel : channels) {
                interleaved.push_back(channel[i]);
            }
        }
        // Counts single samples, not frames. A file that could not be opened takes none, so that
        // failure shows here too, at the first piece.
        if (out.write(interleaved.data(), std::ssize(interleaved)) != std::ssize(interleaved)) {
            throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), out.strError()));
        }
    }
}

}  // namespace Tandwick
