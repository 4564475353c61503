#include "Engine/Audio/AudioMixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "Engine/Core/Runtime.h"

namespace Tandwick::AudioMixer {
namespace {

/// In the order of AudioGroup.
constexpr std::array<std::string_view, 3> kParameters{"SoundVolume", "MusicVolume", "AmbientVolume"};

struct MixerLevels final : System {
    std::array<float, kParameters.size()> decibels{};
};

}  // namespace

void SetDecibels(std::string_view parameter, float decibels) {
    const auto found = std::ranges::find(kParameters, parameter);
    if (found == kParameters.end()) {
        throw std::invalid_argument(fmt::format("The audio mixer has no parameter \"{}\"", parameter));
    }
    Runtime::Get<MixerLevels>().decibels[found - kParameters.begin()] = decibels;
}

float Decibels(AudioGroup group) {
    return Runtime::Get<MixerLevels>().decibels[static_cast<std::size_t>(group)];
}

float Gain(AudioGroup group) {
    const float decibels = Decibels(group);
    return decibels <= kSilentDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

}  // namespace Tandwick::AudioMixer
