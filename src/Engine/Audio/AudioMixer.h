#pragma once

#include <boost/describe/enum.hpp>
#include <string_view>

namespace Tandwick {

enum class AudioGroup { Sound, Music, Ambient };
BOOST_DESCRIBE_ENUM(AudioGroup, Sound, Music, Ambient)

/// The volumes of the groups that sources play through: "SoundVolume", "MusicVolume" and "AmbientVolume".
namespace AudioMixer {

/// At this level and below a group is silent.
inline constexpr float kSilentDecibels = -80.0f;

/// Throws std::invalid_argument on an unknown parameter.
void SetDecibels(std::string_view parameter, float decibels);
float Decibels(AudioGroup group);
/// The same as a factor.
float Gain(AudioGroup group);

}  // namespace AudioMixer
}  // namespace Tandwick
