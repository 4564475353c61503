#pragma once

#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/Core/Runtime.h"

namespace Tandwick {

/// How fast the device is being turned. The host reports it while it is wanted, if there is such a sensor.
class Gyroscope final : public System {
public:
    static Gyroscope& Get() { return Runtime::Get<Gyroscope>(); }

    bool enabled = false;
    /// Radians a second about each axis; none without a sensor.
    std::optional<Vec3> rotationRate;
};

}  // namespace Tandwick
