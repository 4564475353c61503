/*
 * Gathers the impulses that bouncers give a body and applies their mean in its own simulation
 * step, then clears the sum and the count.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/BouncerTarget.h"

#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/Bouncer.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandSegment.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rocket/Rocket.h"

namespace Tandwick {

REGISTER_COMPONENT(BouncerTarget);
REGISTER_STEP(BouncerTarget);

void BouncerTarget::Bounce(Vec2 impulse) {
    // A hand that holds the body lets go, so the body can fly off.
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
    // Moving the old position changes the velocity, not the place. Impulses of (0, -1) and (0, -3)
    // shift it by (0, -2), which sends the body up.
    point().oldPosition += m_accumulatedImpulse / static_cast<float>(m_impulsesCount);
    if (const Ref<RocketTarget> rocketTarget = Object().Get<RocketTarget>()) {
        rocketTarget->justBounced = true;
    }
    m_impulsesCount = 0;
    m_accumulatedImpulse = {};
}

}  // namespace Tandwick
