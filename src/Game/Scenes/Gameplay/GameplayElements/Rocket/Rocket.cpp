/*
 * Moves a rocket through its four states, one simulation step at a time. It waits for a target in
 * reach, latches on with a distance constraint, shortens that until the target is close, then
 * drops it and pushes the target along the nose. When the target is lost or another rocket takes
 * it over, the rocket flies off and destroys itself. Speed lies in the gap between a point's
 * position and its old position, so moving the position alone also adds speed.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Rocket/Rocket.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSystem.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/PinnedMaterialPoint.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

namespace {

REGISTER_COMPONENT(RocketTarget);
REGISTER_COMPONENT(Rocket);
REGISTER_STEP(Rocket);

constexpr float kRightAngle = 90.0f;
constexpr float kShrinkPerSecond = 0.5f;
constexpr float kUnladenThrustFactor = 1.5f;

}  // namespace

void Rocket::OnCreate() {
    m_materialPointAttached = Object().Get<MaterialPointAttached>();
    ObjectTracker::Track(*this);
}

void Rocket::SetForce(float normalForce, float onRopeForce) {
    m_force = normalForce;
    m_forceOnRope = onRopeForce;
}

Vec2 Rocket::Nose() const {
    return LevelSpace::RightOf(Object());
}

void Rocket::SimulationStep(float delta) {
    switch (m_state) {
        case RocketState::Inactive:
            return LookForTarget();
        case RocketState::Activating:
            return ReelIn(delta);
        case RocketState::Active:
            return Thrust(delta);
        case RocketState::Exhausting:
            return FlyOff(delta);
    }
}

void Rocket::LookForTarget() {
    for (RocketTarget& target : ObjectTracker::Get<RocketTarget>()) {
        if (Distance(Point().position, target.point().position) <= m_grabDistance) {
            Latch(target);
            return;
        }
    }
}

void Rocket::Latch(RocketTarget& target) {
    // A target carries one rocket at a time. The earlier one must drop its constraint before this
    // one starts to pull, or both would tug at the target.
    if (target.activeRocket) {
        target.activeRocket->Exhaust();
    }
    target.activeRocket = this;
    m_target = target;
    target.point().gravityMultiplier = 0.0f;
    target.point().drag = Point().drag;
    LimitTargetSpeed();
    // Starting from the present distance means that latching moves nothing by itself; ReelIn then
    // shortens it.
    m_distanceConstraint = ObjectTracker::GetAny<ConstraintSystem>()->AddConstraint(
        Point(), target.point(), Distance(Point().position, target.point().position), false);

    // The pin itself would let go only at the end of the frame, however many steps away that is.
    Point().SetPinned(false);
    if (const Ref<PinnedMaterialPoint> pin = Object().Get<PinnedMaterialPoint>()) {
        pin->DestroyComponent();
    }
    m_state = RocketState::Activating;
    if (m_rocketActivatedEffects) {
        m_rocketActivatedEffects->Play();
    }
}

void Rocket::LimitTargetSpeed() {
    MaterialPoint& point = m_target->point();
    // Puts the old position behind the present one by the speed that the target may keep. At 0.4
    // units a step, with a multiplier of 0.5 and a maximum of 0.1, the share of 0.2 is cut to 0.1.
    point.oldPosition = point.position - ClampLength(point.velocity() * m_candyImpulseMultiplier, m_maxCandyImpulse);
}

void Rocket::ReelIn(float delta) {
    const float step = m_grabbingSpeed * delta;
    if (!m_target || !m_distanceConstraint->IsValid()) {
        Exhaust();
    } else if (m_distanceConstraint->Distance > step) {
        m_distanceConstraint->Distance -= step;
    } else {
        // The last stretch is not reeled in: at a speed of 5 and steps of 0.02, a distance of 0.1
        // or less ends the pull. The speed that the pull has given the target is limited again
        // before thrust takes over.
        LimitTargetSpeed();
        m_distanceConstraint->Destroy();
        m_state = RocketState::Active;
    }
}

void Rocket::Thrust(float delta) {
    if (!m_target) {
        Exhaust();
        return;
    }
    const float force = TurnAcrossRopes(delta) ? m_forceOnRope : m_force;
    // Reading the flag also clears it, so a bounce costs one step of thrust and no more.
    if (!std::exchange(m_target->justBounced, false)) {
        m_target->point().position += Nose() * (force * delta);
    }
    // No constraint binds the two in this state, so the rocket is set onto its target anew in each
    // step.
    Point().position = m_target->point().position;
}

bool Rocket::TurnAcrossRopes(float delta) {
    // Read once before the loop, so that each rope is judged against the same direction even after
    // an earlier rope has turned the rocket.
    const Vec2 nose = Nose();
    bool isOnRope = false;
    for (const Rope& rope : ObjectTracker::Get<Rope>()) {
        const Ref<SceneObject> otherEnd = rope.OtherEnd(m_target->Object());
        if (!otherEnd || !rope.IsTighten()) {
            continue;
        }
        const Vec2 anchor = otherEnd->Get<MaterialPointAttached>()->Point().position;
        const Vec2 outwards = Normalized(m_target->point().position - anchor);
        const float alignment = Dot(nose, outwards);
        // The nose points across the rope or back towards the anchor, so the thrust does not pull
        // on this rope.
        if (alignment <= 0.0f) {
            continue;
        }
        const float angle = SignedAngle(outwards, nose);
        // Straight along the rope the alignment is 1 and the turn runs at full speed; near a right
        // angle it falls to half. The cap stops it at the right angle: a nose 88 degrees off the
        // rope turns by 2 at most.
        const float turn = std::min((alignment + 1.0f) * m_rotationSpeed * 0.5f * delta, kRightAngle - std::abs(angle));
        Object().SetLocalAngle(Object().LocalAngle() + (angle > 0.0f ? turn : -turn));
        isOnRope = true;
    }
    return isOnRope;
}

void Rocket::Exhaust() {
    m_state = RocketState::Exhausting;
    // ReelIn may have destroyed the constraint already, since the pointer is kept, so Destroy has
    // to bear a second call.
    if (m_distanceConstraint) {
        m_distanceConstraint->Destroy();
    }
    if (m_rocketActivatedEffects) {
        m_rocketActivatedEffects->Stop();
    }
}

void Rocket::FlyOff(float delta) {
    // A picture at scale 1 shrinks to nothing in two seconds, and then the whole object goes.
    const float scale = m_visual->LocalScale().x - kShrinkPerSecond * delta;
    if (scale <= 0.0f) {
        Object().Destroy();
        return;
    }
    m_visual->SetLocalScale(scale);
    Point().position += Nose() * (m_force * delta * kUnladenThrustFactor);
}

}  // namespace Tandwick
