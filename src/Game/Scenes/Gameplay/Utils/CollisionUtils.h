#pragma once

#include "Engine/Geometry/Collider.h"

namespace Tandwick::CollisionUtils {

/// Where the collider is in this step. A body's object follows its point only late in the frame, so the point decides.
Collider::Shape ShapeInLevel(const Collider& collider);

}  // namespace Tandwick::CollisionUtils
