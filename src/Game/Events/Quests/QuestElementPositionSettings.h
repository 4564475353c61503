#pragma once

#include <map>
#include <string>

#include "Engine/Core/Math.h"

namespace Tandwick {

/// How one collectible was placed beside its star.
struct QuestElementPositionSetting {
    Vec3 offsetDirection{};
    /// 1 or -1.
    int rotationDirection = 1;
    /// Radians.
    float initialAngle = 0.0f;
    float distanceFromStar = 0.0f;
    bool hideVisual = false;
    Vec3 initialPosition{};
};

/// The collectibles of a level, remembered so that another try finds them where they were.
struct QuestElementPositionSettings {
    std::string levelName;
    /// By star id.
    std::map<int, QuestElementPositionSetting> settings;
};

}  // namespace Tandwick
