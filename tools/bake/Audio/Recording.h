#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace Tandwick {

constexpr int kSampleRate = 44100;

/// One channel of audio at kSampleRate, with full scale at 1.
using Samples = std::vector<float>;

/// How many samples last this long.
std::size_t SampleCount(double seconds);

/// Adds `source` to `target` from `offset` on, lengthening the target as needed.
void MixInto(Samples& target, const Samples& source, std::size_t offset, float gain);

float PeakOf(const Samples& samples);

/// Mono or stereo audio on its way to a file.
struct Recording {
    std::vector<Samples> channels;

    std::size_t frames() const { return channels.front().size(); }
    float peak() const;

    /// In dB below full scale: the level of the loudest stretch of `windowSeconds`, weighted as the ear weighs it.
    float Loudness(double windowSeconds) const;

    /// Scales to that loudness, or as near to it as leaves headroom under full scale.
    void Normalize(float loudness, double windowSeconds);

    /// Cuts to `length` frames and lays whatever rang on past the end over the start, so that it loops unbroken.
    void FoldIntoLoop(std::size_t length);

    /// Drops the inaudible end.
    void TrimSilence();

    /// Writes Ogg Vorbis or 16-bit WAV, going by the extension.
    void Save(const std::filesystem::path& file) const;
};

}  // namespace Tandwick
