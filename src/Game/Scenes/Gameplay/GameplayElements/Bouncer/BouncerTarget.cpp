#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/BouncerTarget.h"

#include "Engine/Geometry/Collider.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/Bouncer.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandSegment.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rocket/Rocket.h"
#include "Game/Scenes/Gameplay/Utils/GeometryHelpers.h"

namespace Tandwick {

REGISTER_COMPONENT(BouncerTarget);
REGISTER_STEP(BouncerTarget);

void BouncerTarget::Bounce(Vec2 impulse) {
    if (const Ref<RoboHandSegment> hand = RoboHandTarget::FindHolder(Object())) {
        hand->Release();
    }
    ++m_impulsesCount;
    m_accumulatedImpulse += impulse;
    m_bounced = true;
}

void BouncerTarget::SimulationStep(float) {
    if (m_impulsesCount == 0) {
        return;
    }
    point().oldPosition += m_accumulatedImpulse / static_cast<float>(m_impulsesCount);
    if (const Ref<RocketTarget> rocketTarget = Object().Get<RocketTarget>()) {
        rocketTarget->justBounced = true;
    }
    m_impulsesCount = 0;
    m_accumulatedImpulse = {};
}

Ref<Bouncer> BouncerTarget::IsIntersectBounce(Vec2 position) const {
    const Ref<CircleCollider> collider = Object().Get<CircleCollider>();
    if (!collider) {
        return nullptr;
    }
    for (Bouncer& bouncer : ObjectTracker::Get<Bouncer>()) {
        if (GeometryHelpers::IsCircleIntersectRect(position, collider->radius, bouncer.corners())) {
            return bouncer;
        }
    }
    return nullptr;
}

}  // namespace Tandwick
