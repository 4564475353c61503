/*
 * Takes a snail through its life once: asleep, clinging to a floating body, then falling.
 * SimulationStep picks the stage from m_activated, m_detached and m_target, and the two flags are
 * never cleared, so a snail that has let go doesn't search again. The body's snailAttached flag is
 * shared by all snails and keeps a second one from clinging to it.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Snail/Snail.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/FloatingObject.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(Snail);
REGISTER_STEP(Snail);

constexpr float kGoneBelowY = -100.0f;
constexpr float kFallingGravityMultiplier = 0.9f;
constexpr float kFallingDrag = 0.99f;

}  // namespace

void Snail::OnCreate() {
    ObjectTracker::Track(*this);
}

void Snail::OnEnable() {
    InputManager::Listen(*this);
}

void Snail::FollowTarget() {
    if (m_target) {
        Object().SetLocalPosition(m_target->Position());
    }
}

bool Snail::OnTouchDown(int, Vec2 position) {
    // Measured from the body, not the snail. A sleeping snail has no target, so it leaves the
    // touch to others.
    if (!m_target || Distance(position, m_target->Position()) > m_touchDistance) {
        return false;
    }
    Pop(true);
    return true;
}

void Snail::SimulationStep(float) {
    if (m_detached) {
        // Pop has made sure of this point before m_detached can be seen here.
        if (Object().Get<MaterialPointAttached>()->Point().position.y < kGoneBelowY) {
            Object().Destroy();
        }
    } else if (!m_activated) {
        LookForTarget();
    } else if (m_target) {
        FollowTarget();
    } else {
        // It had clung to a body that is now gone, so it falls as well.
        Pop(false);
    }
    // Counted last, so a capture in this step is judged by the steps before it.
    m_levelStart.CountStep();
}

void Snail::LookForTarget() {
    for (FloatingObject& body : ObjectTracker::Get<FloatingObject>()) {
        if (!body.snailApplicable() || Distance(body.Position(), Object().LocalPosition2D()) >= m_collisionDistance) {
            continue;
        }
        // The body is taken, so this snail drops off without ever having clung.
        if (body.snailAttached) {
            Pop(false);
        } else {
            GrabTarget(body);
        }
        return;
    }
}

void Snail::GrabTarget(FloatingObject& target) {
    m_activated = true;
    m_target = target;
    target.snailAttached = true;
    SwitchVisuals(true);
    // The capture itself is complete by now; only the signal and the effects are left out.
    if (m_levelStart.IsOpen()) {
        return;
    }
    onCapturedSomething.Emit(target);
    if (m_snailCapturedEffects) {
        m_snailCapturedEffects->Play();
    }
}

void Snail::Pop(bool byFingerTouch) {
    // Must come before m_target is cleared, so that the fall starts from where the body is now.
    FollowTarget();
    if (m_target) {
        // Frees the body for another snail.
        m_target->snailAttached = false;
    }
    m_detached = true;
    m_target = nullptr;
    onPopped.Emit(byFingerTouch);
    if (m_snailDetachedEffects) {
        m_snailDetachedEffects->Play();
    }
    SwitchVisuals(false);

    MaterialPoint& point = Object().GetOrAdd<MaterialPointAttached>().Point();
    point.gravityMultiplier = kFallingGravityMultiplier;
    point.drag = kFallingDrag;
}

void Snail::SwitchVisuals(bool active) {
    for (const Ref<SceneObject>& visual : m_activeVisuals) {
        visual->SetActive(active);
    }
    for (const Ref<SceneObject>& visual : m_sleepingVisuals) {
        visual->SetActive(!active);
    }
}

}  // namespace Tandwick
