#pragma once

namespace Tandwick::MathHelper {

/// Moves `value` towards `target` by `speed * delta` at most, and returns whether it has arrived.
bool MoveValueToTarget(float& value, float target, float speed, float delta);

}  // namespace Tandwick::MathHelper
