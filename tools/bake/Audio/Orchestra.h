#pragma once

#include <filesystem>

#include "Audio/Recording.h"
#include "Audio/Score.h"

namespace Tandwick {

/// Plays a score on the instruments of a General MIDI sound font and gives a levelled, seamless stereo loop.
Recording Perform(const Score& score, const std::filesystem::path& soundFont);

}  // namespace Tandwick
