/*
 * Steps a value towards a target from either side without passing it.
 */
#include "Game/Scenes/Gameplay/Utils/MathHelper.h"

#include <algorithm>

#include "Engine/Core/Math.h"

namespace Tandwick::MathHelper {

bool MoveValueToTarget(float& value, float target, float speed, float delta) {
    // With value 9, target 10, speed 4 and delta 0.5, the step leads to 11 and min cuts it to 10.
    value = target >= value ? std::min(value + speed * delta, target) : std::max(value - speed * delta, target);
    return Approximately(value, target);
}

}  // namespace Tandwick::MathHelper
