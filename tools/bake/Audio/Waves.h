#pragma once

#include <vector>

#include "Audio/Dice.h"
#include "Audio/Recording.h"
#include "Audio/SoundRecipe.h"

namespace Tandwick {

/// The raw tone of one note of a layer, given its frequency at every sample. A `cyclic` tone ends where it began.
Samples GenerateWave(const SoundLayer& layer, const std::vector<double>& frequencies, bool cyclic, Dice& dice);

}  // namespace Tandwick
