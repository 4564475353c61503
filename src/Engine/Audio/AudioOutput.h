#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/Playback.h"
#include "Engine/Core/Signal.h"

/// Where sound goes. Until a device is opened nothing is heard, and everything else works the same.
namespace Tandwick::AudioOutput {

/// Opens the system's device. Without one it logs a warning and gives false.
bool Open();
/// Opens a device whose output Listen reads, in place of a speaker.
bool OpenLoopback();
/// The next stretch of the loopback device's output, left and right by turns.
std::vector<float> Listen(float seconds);

/// Closes the device and opens it again, as happens by itself when it is unplugged. What was playing plays on.
bool Reset();
/// Emitted after a reset, with whether the device had been lost.
Signal<bool>& OnConfigurationChanged();

/// Plays a clip to its end, or until it is stopped.
std::shared_ptr<Playback> Play(std::shared_ptr<const AudioClip> clip, const PlaybackSettings& settings = {},
                               float startTime = 0.0f, float delay = 0.0f);

}  // namespace Tandwick::AudioOutput
