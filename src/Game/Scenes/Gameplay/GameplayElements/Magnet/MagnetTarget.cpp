/*
 * Moves a body by changing its current and previous positions, whose difference is its speed per
 * step, and switches its gravity off while Pull keeps being called.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Magnet/MagnetTarget.h"

#include "Game/Scenes/Gameplay/GameplayElements/Bubble/BubbleTarget.h"

namespace Tandwick {

REGISTER_COMPONENT(MagnetTarget);
REGISTER_STEP(MagnetTarget);

void MagnetTarget::OnCreate() {
    ElementTarget::OnCreate();
    m_gravity = point().gravityMultiplier;
}

bool MagnetTarget::IsInBubble() const {
    const Ref<BubbleTarget> bubbleTarget = Object().Get<BubbleTarget>();
    return bubbleTarget && bubbleTarget->insideBubble();
}

bool MagnetTarget::Pull(Vec2 snapPoint, float range, float speed, float deltaTime) {
    m_wasPulled = true;
    const float distance = Distance(position(), snapPoint);
    if (distance <= range) {
        point().PlaceAt(snapPoint);
        return true;
    }
    // Stops at the edge of the range, and the next pull snaps. With distance 5, range 1 and 2
    // units a step, it goes to 3, then 1, then snaps.
    point().position = MoveTowards(position(), snapPoint, std::min(distance - range, speed * deltaTime));
    return false;
}

void MagnetTarget::DecreaseInertia(float maxSpeed) {
    point().oldPosition = position() - ClampLength(point().velocity(), maxSpeed);
}

void MagnetTarget::SetGravity(bool hasGravity) {
    m_gravityEnabled = hasGravity;
    point().gravityMultiplier = hasGravity ? m_gravity : 0.0f;
}

void MagnetTarget::SimulationStep(float) {
    // The flags are equal only when gravity has to change, so a SetGravity(false) without a pull
    // is undone here.
    if (m_wasPulled == m_gravityEnabled) {
        SetGravity(!m_wasPulled);
    }
    m_wasPulled = false;
}

}  // namespace Tandwick
