#include "Game/Scenes/Gameplay/Utils/CollisionUtils.h"

#include <array>

#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"
#include "Game/Scenes/Gameplay/Utils/GeometryHelpers.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick::CollisionUtils {
namespace {

std::array<Vec2, 4> GetBoxCorners(const BoxCollider& box) {
    const SceneObject& object = box.Object();
    const Vec2 half = box.size * Vec2(object.LocalScale()) / 2.0f;
    std::array corners{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)};
    for (Vec2& corner : corners) {
        corner = object.Position() + object.Rotation() * Vec3(corner, 0.0f);
    }
    return corners;
}

}  // namespace

bool IsCircleIntersectingWithBox(const BoxCollider& box, Vec2 circleCenter, float radius) {
    const std::array<Vec2, 4> corners = GetBoxCorners(box);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 next = corners[(i + 1) % corners.size()];
        if (GeometryHelpers::IsCircleIntersectingLine(circleCenter, radius, corners[i], next)) {
            return true;
        }
    }
    return false;
}

Collider::Shape ShapeInLevel(const Collider& collider) {
    Mat4 toLevel = LevelSpace::ToLevel(collider.Object());
    if (const Ref<MaterialPointAttached> body = collider.Object().Get<MaterialPointAttached>()) {
        toLevel[3] = Vec4(body->Point().position, 0.0f, 1.0f);
    }
    return collider.ShapeIn(toLevel);
}

}  // namespace Tandwick::CollisionUtils
