/*
 * Destroys candies whose colliders overlap the one on this object, testing every tracked candy in
 * each simulation step.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Spikes/DestroyCandyOnCollision.h"

#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/Utils/CollisionUtils.h"

namespace Tandwick {

REGISTER_COMPONENT(DestroyCandyOnCollision);
REGISTER_STEP(DestroyCandyOnCollision);

void DestroyCandyOnCollision::OnCreate() {
    m_collider = Object().Get<Collider>();
    ObjectTracker::Track(*this);
}

void DestroyCandyOnCollision::Validate() const {
    // SimulationStep relies on the collider that OnCreate looks up, so the object has to carry
    // one.
    PartOf<Collider>(Object());
}

void DestroyCandyOnCollision::SimulationStep(float) {
    // Switching off either this component or its collider makes the object harmless.
    if (!IsActiveAndEnabled() || !m_collider->IsEnabled()) {
        return;
    }
    // The same for every candy, so it is worked out once, before the loop.
    const Collider::Shape deadly = CollisionUtils::ShapeInLevel(*m_collider);
    for (Candy& candy : ObjectTracker::Get<Candy>()) {
        const Ref<Collider> body = candy.Object().Get<Collider>();
        if (body && body->IsActiveAndEnabled() && deadly.Overlaps(CollisionUtils::ShapeInLevel(*body))) {
            candy.DestroyCandy();
        }
    }
}

}  // namespace Tandwick
