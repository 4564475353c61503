/*
 * Finds a key point's position one level up, by applying its parent's LocalToParent to its local
 * position, which is returned unchanged when there is no parent.
 */
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPathKeyPoint.h"

namespace Tandwick {

REGISTER_COMPONENT(MagicPathKeyPoint);

Vec3 MagicPathKeyPoint::position() const {
    const Ref<SceneObject> path = Object().Parent();
    return path ? Vec3(path->LocalToParent() * Vec4(Object().LocalPosition(), 1.0f)) : Object().LocalPosition();
}

}  // namespace Tandwick
