#pragma once

#include "Engine/Geometry/Collider.h"

namespace Tandwick::CollisionUtils {

/// Whether a circle in the world touches the box's outline; one that lies wholly inside does not. The collider's
/// offset and the scale of its object's parents are not taken into account.
bool IsCircleIntersectingWithBox(const BoxCollider& box, Vec2 circleCenter, float radius);

/// Where the collider is in this step. A body's object follows its point only late in the frame, so the point decides.
Collider::Shape ShapeInLevel(const Collider& collider);

}  // namespace Tandwick::CollisionUtils
