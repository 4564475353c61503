/*
 * Pins the object to the circle's centre in each late update, then turns it and stretches the arm
 * so that it reaches the parent.
 */
#include "Game/Scenes/Gameplay/GameplayElements/CircularMover/OrbitArm.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/CircularMover/CircularMovingObject.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(OrbitArm);

void OrbitArm::OnCreate() {
    m_mover = Object().GetInParents<CircularMovingObject>();
}

void OrbitArm::OnLateUpdate() {
    LevelSpace::SetPosition(Object(), m_mover->center());
    // In the parent's space the parent is the origin, so an object at (3, -4) gives (-3, 4) and an
    // arm 5 long.
    const Vec2 toMover = -Object().LocalPosition2D();
    Object().SetLocalAngle(AngleOf(toMover));
    m_arm->size.x = Length(toMover);
}

}  // namespace Tandwick
