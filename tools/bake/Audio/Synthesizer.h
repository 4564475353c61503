#pragma once

#include "Audio/Recording.h"
#include "Audio/SoundRecipe.h"

namespace Tandwick {

/// Makes the sound of a recipe, levelled and ready to save. The same recipe always gives the same samples.
Recording Synthesize(const SoundRecipe& recipe);

}  // namespace Tandwick
