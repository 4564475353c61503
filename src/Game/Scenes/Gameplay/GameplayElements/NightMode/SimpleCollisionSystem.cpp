/*
 * Pushes the candy and the night lights apart where their circles overlap. Each step pairs the
 * candy with every light in turn and notes each bounce in the play journal. While a hint is
 * replayed, no overlap is tested, and the candy gets the impulse handed in through
 * ApplyRecordedImpulse instead.
 */
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/SimpleCollisionSystem.h"

#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/CustomCollisionTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/NightLight.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/Rounding.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(SimpleCollisionSystem);
REGISTER_STEP(SimpleCollisionSystem);

constexpr float kWeakestBounce = 1e-4f;

}  // namespace

void SimpleCollisionSystem::OnCreate() {
    ObjectTracker::Track(*this);
}

void SimpleCollisionSystem::SimulationStep(float) {
    const Ref<Candy> candy = ObjectTracker::GetAny<Candy>();
    if (m_disableCollisions || !candy) {
        return;
    }
    CustomCollisionTarget& body = *candy->Object().Get<CustomCollisionTarget>();
    for (NightLight& light : ObjectTracker::Get<NightLight>()) {
        if (m_isReplayed) {
            // The exchange empties the stored impulse, so the first light's turn applies it and
            // further lights add zero. Without it, three lights would apply it three times.
            body.AddImpulse(std::exchange(m_recordedImpulse, {}));
        } else {
            ResolveSimpleBounce(body, *light.Object().Get<CustomCollisionTarget>());
        }
    }
}

void SimpleCollisionSystem::ResolveSimpleBounce(CustomCollisionTarget& a, CustomCollisionTarget& b) const {
    const Vec2 gap = b.point().position - a.point().position;
    const float distance = RoundFloat(Length(gap), 3);
    const float reach = a.radius() + b.radius();
    // Centres that coincide give no direction to push in, and the normal below would divide by
    // zero.
    if (distance == 0.0f || distance >= reach) {
        return;
    }
    const Vec2 normal = RoundVector2(3, gap / Length(gap));
    const float closingSpeed = Dot(normal, a.point().velocity()) - Dot(normal, b.point().velocity());
    // With a reach of 2, a distance of 1.5, a closing speed of 0.2 and a damping of 0.5, this is
    // 0.1 + 0.3 = 0.4. At a bounce factor of 1, each body then gets an impulse of 0.2.
    const float force = m_dampingFactor * closingSpeed + std::max((reach - distance) - closingSpeed, 0.0f);
    if (std::abs(force) < kWeakestBounce) {
        return;
    }
    const Vec2 impulse = RoundVector2(3, normal * (force * 0.5f * m_bounceFactor));
    SimulationController::Note(PlayJournal::CollisionImpulse{impulse});
    a.AddImpulse(impulse);
    b.AddImpulse(-impulse);
}

}  // namespace Tandwick
