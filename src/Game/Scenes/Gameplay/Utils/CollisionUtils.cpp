/*
 * Builds a collider's shape from its object's level transform, with the position replaced by that
 * of the attached material point if the object has one.
 */
#include "Game/Scenes/Gameplay/Utils/CollisionUtils.h"

#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick::CollisionUtils {

Collider::Shape ShapeInLevel(const Collider& collider) {
    Mat4 toLevel = LevelSpace::ToLevel(collider.Object());
    if (const Ref<MaterialPointAttached> body = collider.Object().Get<MaterialPointAttached>()) {
        // Column 3 holds the translation, so rotation and scale still come from the object.
        toLevel[3] = Vec4(body->Point().position, 0.0f, 1.0f);
    }
    return collider.ShapeIn(toLevel);
}

}  // namespace Tandwick::CollisionUtils
