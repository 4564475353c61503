#pragma once

#include "Engine/Data/Fields.h"

namespace Tandwick {

/// How a touch hurries the sequences that allow it.
struct AnimationSpeedUpConfig {
    float factor = 2;
    /// Real seconds for which the speed lasts after the finger has lifted.
    float persistTime = 1;

    RECORD(AnimationSpeedUpConfig, (factor, persistTime))
};

}  // namespace Tandwick
