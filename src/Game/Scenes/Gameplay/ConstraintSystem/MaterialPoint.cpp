/*
 * Changes a point's motion by writing its two positions, as their difference is its velocity.
 */
#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPoint.h"

#include "Game/Scenes/Gameplay/Logic/PhysicsStep.h"

namespace Tandwick {

void MaterialPoint::SetPinned(bool pinned) {
    m_pinned = pinned;
    if (pinned) {
        oldPosition = position;
    }
}

void MaterialPoint::PlaceAt(Vec2 target, Vec2 velocity) {
    position = target;
    oldPosition = target - velocity;
}

Vec2 MaterialPoint::PredictPosition(float time) const {
    // Velocity is per step, so dividing by the step's length makes it per second. Drag and gravity
    // are left out.
    return position + velocity() / PHYSICS_STEP_DELTA * time;
}

}  // namespace Tandwick
