#pragma once

#include <vector>

#include "Engine/Core/Math.h"

namespace Tandwick {

/// The light that falls on lit materials in one view.
struct Lighting {
    struct Spot {
        Vec3 position;
        float range = 0;
        Vec3 direction;
        /// Of half the outer and half the inner angle.
        float outerCosine = 0;
        float innerCosine = 0;
        /// Times the intensity.
        Vec3 color;
    };

    Vec3 ambient{1};
    std::vector<Spot> spots;

    bool ChangesNothing() const { return ambient == Vec3(1); }
};

}  // namespace Tandwick
