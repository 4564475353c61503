/*
 * Handles the contact between a candy and a night light once per simulation step. An overlap is
 * first pushed apart, which also halves the approach speeds. The elastic part then reads the
 * speeds left by that and slows the bodies if they are parting. Its impulses are only handed to
 * the two targets, which apply them in their own step. In normal play the impulse is noted in the
 * journal, and in a replay the recorded one takes its place.
 */
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/CustomCollisionSystem.h"

#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/CustomCollisionTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/NightLight.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/Rounding.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Gameplay/Utils/DeterminismDebugger.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(CustomCollisionSystem);
REGISTER_STEP(CustomCollisionSystem);

constexpr float kStepsPerSecond = 60.0f;
// The bodies' numbers in the determinism log.
constexpr int kPairId = 0;
// This number and the next must agree with the m_logId that CustomCollisionTarget picks.
constexpr int kCandyId = 1;
constexpr int kLightId = 2;

/// Never 0, so that it can divide.
float PaddedLength(Vec2 gap) {
    // For bodies at the same spot this gives 0.000001, and dividing the zero gap by it yields a
    // zero normal, not NaN.
    return std::sqrt(SqrLength(gap) + 1e-12f);
}

// The normal points from the candy to the light, so the candy approaches with a positive speed and
// the light with a negative one. `towardsOther` evens out that sign. A candy closing at 0.4 keeps
// 0.2 after one full step.
void HalveApproach(MaterialPoint& point, Vec2 normal, float towardsOther, float steps, int id) {
    Vec2 velocity = point.velocity();
    const float speed = Dot(velocity, normal);
    DeterminismDebugger::LogValue(id, "vDotN", speed);
    if (speed * towardsOther > 0.0f) {
        velocity -= RoundVector2(3, normal * speed * 0.5f * steps);
    }
    point.oldPosition = point.position - velocity;
    DeterminismDebugger::LogValue(id, "oldPos", point.oldPosition);
}

}  // namespace

void CustomCollisionSystem::OnCreate() {
    ObjectTracker::Track(*this);
}

void CustomCollisionSystem::SetImpulseFromHint(Vec2 impulse) {
    // An impulse is kept only when both bodies exist to receive it.
    if (ObjectTracker::Exists<Candy>() && ObjectTracker::Exists<NightLight>()) {
        m_recordedImpulse = impulse;
    }
}

void CustomCollisionSystem::SimulationStep(float delta) {
    const Ref<Candy> candy = ObjectTracker::GetAny<Candy>();
    const Ref<NightLight> light = ObjectTracker::GetAny<NightLight>();
    if (m_disableCollisions || !candy || !light) {
        return;
    }
    // Both objects must carry a CustomCollisionTarget, as it is dereferenced at once.
    CustomCollisionTarget& a = *candy->Object().Get<CustomCollisionTarget>();
    CustomCollisionTarget& b = *light->Object().Get<CustomCollisionTarget>();
    if (IsCollided(a, b)) {
        // Turns seconds into steps: a delta of 1/60 gives 1.
        ResolvePenetration(a, b, delta * kStepsPerSecond);
        ResolveElasticCollision(a, b);
    }
}

bool CustomCollisionSystem::IsCollided(const CustomCollisionTarget& a, const CustomCollisionTarget& b) {
    const float reach = a.radius() + b.radius();
    return SqrLength(b.point().position - a.point().position) <= reach * reach;
}

void CustomCollisionSystem::ResolvePenetration(const CustomCollisionTarget& a, const CustomCollisionTarget& b,
                                               float steps) {
    const Vec2 gap = b.point().position - a.point().position;
    const float distance = PaddedLength(gap);
    const float penetration = a.radius() + b.radius() - RoundFloat(distance, 4);
    DeterminismDebugger::LogValue(kPairId, "delta", gap);
    DeterminismDebugger::LogValue(kPairId, "penetration", penetration);
    if (penetration <= 0.0f) {
        return;
    }
    const Vec2 normal = gap / distance;
    const auto pushedBy = [&](const CustomCollisionTarget& other) {
        // The other body's share of the mass sets the push, so the lighter one moves more. With
        // masses 1 and 3 and an overlap of 0.4, they move 0.3 and 0.1.
        return RoundVector2(4, normal * penetration * RoundFloat(other.mass() / (a.mass() + b.mass()), 2) * steps);
    };
    a.point().position -= pushedBy(b);
    b.point().position += pushedBy(a);
    HalveApproach(a.point(), normal, 1.0f, steps, kCandyId);
    HalveApproach(b.point(), normal, -1.0f, steps, kLightId);
}

void CustomCollisionSystem::ResolveElasticCollision(CustomCollisionTarget& a, CustomCollisionTarget& b) {
    const Vec2 gap = b.point().position - a.point().position;
    const Vec2 normal = gap / PaddedLength(gap);
    const float closingSpeed = Dot(a.point().velocity(), normal) - Dot(b.point().velocity(), normal);
    // Bodies still closing in get no impulse. From here on the closing speed is zero or negative,
    // so the size below is not negative for positive settings and a restitution up to 1.
    if (closingSpeed > 0.0f) {
        return;
    }
    // Parting at 0.4 with restitution 0.5, force 1 and both masses 1 gives 0.1. Each body loses
    // 0.1, so they part at 0.2. A restitution of 1 gives no impulse.
    const float size =
        -RoundFloat(closingSpeed, 2) * m_impulseForce * (1.0f - m_restitution) / (1.0f / a.mass() + 1.0f / b.mass());
    Vec2 impulse = RoundVector2(5, normal * size);
    if (m_isReplayed) {
        // Taking the impulse also clears it, so one recording serves one contact.
        impulse = std::exchange(m_recordedImpulse, {});
    } else {
        SimulationController::Note(PlayJournal::CollisionImpulse{impulse});
    }
    a.AddImpulse(-impulse / a.mass());
    b.AddImpulse(impulse / b.mass());
}

}  // namespace Tandwick
