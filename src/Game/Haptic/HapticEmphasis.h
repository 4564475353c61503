#pragma once

#include "Engine/Data/Fields.h"

namespace Tandwick {

/// One knock of the motors, drawn from ranges so that a run of them does not feel mechanical. All from 0 to 1.
struct HapticEmphasis {
    float minAmplitude = 1.0f;
    float maxAmplitude = 1.0f;
    float minFrequency = 1.0f;
    float maxFrequency = 1.0f;

    void Play() const;

    RECORD(HapticEmphasis, (minAmplitude, maxAmplitude, minFrequency, maxFrequency))
};

}  // namespace Tandwick
