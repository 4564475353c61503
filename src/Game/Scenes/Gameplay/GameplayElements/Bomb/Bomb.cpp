/*
 * Bursts a bomb when another target touches it, and pushes the loose targets around.
 * SimulationStep looks for the first touching target and hands the point midway to ExplodeAt,
 * which bursts nearby bombs and then pushes every target in reach. Burst only announces and
 * destroys a bomb; the pushing is done once for each explosion.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Bomb/Bomb.h"

#include "Engine/Animation/AnimationCurveExtensions.h"
#include "Engine/Geometry/Collider.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(BombTarget);
REGISTER_COMPONENT(Bomb);
REGISTER_STEP(Bomb);

void Push(MaterialPoint& point, Vec2 from, const Bomb::Explosion& explosion) {
    const float distance = Distance(from, point.position);
    const bool isNear = distance < explosion.radius;
    // Beyond the strong radius the weak force takes over. With the default numbers and a curve
    // share of 1, a target 1 unit away is moved by 2.5, one at 10 by 0.2, and one at 15 not at
    // all.
    const float radius = isNear ? explosion.radius : explosion.radiusDecorative;
    if (point.pinned() || distance >= radius) {
        return;
    }
    const float force = isNear ? explosion.force : explosion.forceDecorative;
    const float share = AnimationCurveExtensions::EvaluateCustom(explosion.forceCurve, distance, radius);
    point.position += Normalized(point.position - from) * force * share;
}

}  // namespace

bool BombTarget::IsTouchesTheBomb(Vec2 bombPosition, float bombRadius, const Collider& bombCollider) const {
    const Vec2 position = m_body ? point().position : Object().LocalPosition2D();
    if (const auto* circle = dynamic_cast<const CircleCollider*>(m_collider.Get())) {
        const float reach = circle->radius + bombRadius;
        return SqrLength(position + circle->offset - bombPosition) <= reach * reach;
    }
    if (const auto* box = dynamic_cast<const BoxCollider*>(m_collider.Get())) {
        const Vec2 center = position + box->offset;
        // The point of the box closest to the bomb's centre. For a box from -1 to 1 and a bomb at
        // x 3 it is at 1, so they touch if the radius is at least 2.
        const Vec2 nearest = glm::clamp(bombPosition, center - box->size * 0.5f, center + box->size * 0.5f);
        return SqrLength(nearest - bombPosition) <= bombRadius * bombRadius;
    }
    Log::Error("[BombTarget] unsupported collider type found");
    return m_collider && m_collider->IsTouching(bombCollider);
}

void Bomb::OnCreate() {
    ObjectTracker::Track(*this);
}

void Bomb::SimulationStep(float) {
    for (BombTarget& target : ObjectTracker::Get<BombTarget>()) {
        // A bomb is a target too, and would otherwise set itself off.
        if (&target == m_selfTarget.Get() || !target.IsTouchesTheBomb(position(), m_collisionDistance, *m_collider)) {
            continue;
        }
        // Worked out before any Burst, which destroys the objects the positions come from.
        const Vec2 middle = (position() + target.point().position) * 0.5f;
        if (const Ref<Bomb> other = target.Object().Get<Bomb>()) {
            other->Burst();
        }
        Burst();
        ExplodeAt(middle, m_explosion);
        // The bomb is spent, so further targets are not tested.
        return;
    }
}

void Bomb::ExplodeAt(Vec2 position, const Explosion& explosion) {
    for (Bomb& bomb : ObjectTracker::Get<Bomb>()) {
        // Twice the collision distance is the gap at which two equal bombs touch, 1.6 by default.
        // These bombs add no push of their own.
        if (Distance(bomb.position(), position) <= 2.0f * bomb.m_collisionDistance) {
            bomb.Burst();
        }
    }
    for (BombTarget& target : ObjectTracker::Get<BombTarget>()) {
        Push(target.point(), position, explosion);
    }
}

void Bomb::Burst() {
    // The object is brought to its body first, so that listeners find it at the right spot. They
    // must run before Destroy, as BombAnimations still has to move its effects out of the bomb.
    LevelSpace::SetPosition(Object(), position());
    onExploded.Emit();
    Object().Destroy();
}

}  // namespace Tandwick
