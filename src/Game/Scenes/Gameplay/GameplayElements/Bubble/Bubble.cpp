/*
 * Captures the first target that comes near, lifts it in each step and frees it when popped. Until
 * the capture each step searches for a target; from then on it lifts, and pops if the target is
 * gone. Hold and LetGo are the two places where the held target changes, and they keep its
 * inside-bubble state in line with it.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/Bubble.h"

#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPathTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/Magnet/Magnet.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandTarget.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(Bubble);
REGISTER_STEP(Bubble);

// Taken means in a bubble or held by a hand.
bool IsTaken(const BubbleTarget& target) {
    return target.insideBubble() || RoboHandTarget::FindHolder(target.Object());
}

}  // namespace

Ref<Bubble> Bubble::FindHolding(const SceneObject& body) {
    for (Bubble& bubble : ObjectTracker::Get<Bubble>()) {
        if (bubble.m_target && &bubble.m_target->Object() == &body) {
            return bubble;
        }
    }
    return nullptr;
}

void Bubble::OnCreate() {
    ObjectTracker::Track(*this);
}

void Bubble::OnEnable() {
    InputManager::Listen(*this);
}

void Bubble::OnActiveChanged(bool) {
    // The target must fall from this very step on, however many more the frame holds.
    if (IsDestroyed()) {
        LetGo();
    }
}

void Bubble::SimulationStep(float delta) {
    if (m_activated) {
        Lift(delta);
    } else {
        TryToCapture();
    }
    // Counted last, so a capture in this step is judged by the steps before it.
    m_levelStart.CountStep();
}

void Bubble::TryToCapture() {
    for (BubbleTarget& target : ObjectTracker::Get<BubbleTarget>()) {
        if (Distance(target.LocalPosition(), Object().LocalPosition2D()) >= m_collisionDistance) {
            continue;
        }
        // Touching a target that is taken costs this bubble its life. Either way the search ends
        // at the first target in range.
        if (IsTaken(target)) {
            Pop(false);
        } else {
            Hold(target);
            onCapturedSomething.Emit(target, m_levelStart.IsOpen());
        }
        return;
    }
}

void Bubble::Lift(float delta) {
    if (!m_target) {
        Pop(false);
        return;
    }
    const Ref<MagicPathTarget> rider = m_target->Object().Get<MagicPathTarget>();
    // A body on a magic path may stay in the bubble without being lifted.
    if (!(m_dontLiftCandyInMagicPath && rider && rider->captured())) {
        m_target->ApplyLiftingForce(m_liftingForce * delta);
    }
}

bool Bubble::OnTouchDown(int, Vec2 position) {
    if (!m_target || Distance(position, m_target->LocalPosition()) > m_touchDistance) {
        return false;
    }
    // While a magnet holds the target, the touch turns the magnets off and the bubble stays whole.
    if (IsSnapedToMagnet()) {
        Magnet::DeactivateAll();
        return true;
    }
    Pop(true);
    EventBus::Post(OnBubbleActivatedEvent{Object().Id()});
    return true;
}

bool Bubble::IsSnapedToMagnet() const {
    const Ref<MagnetTarget> target = m_target->Object().Get<MagnetTarget>();
    const auto holdsIt = [&](const Magnet& magnet) { return magnet.HasSnapedTarget(*target); };
    // The null check must come first, because the lambda dereferences the target.
    return target && std::ranges::any_of(ObjectTracker::Get<Magnet>(), holdsIt);
}

void Bubble::Pop(bool byFingerTouch) {
    if (IsDestroyed()) {
        return;
    }
    // The order matters: the bubble moves to its target while it still has one, and listeners hear
    // of the pop before the object is destroyed. A second call does nothing.
    FollowTarget();
    LetGo();
    onPopped.Emit(byFingerTouch);
    Object().Destroy();
}

void Bubble::TryReplace(const SceneObject& oldObject, SceneObject& newObject) {
    const Ref<BubbleTarget> successor = newObject.Get<BubbleTarget>();
    if (!m_target || &m_target->Object() != &oldObject || !successor) {
        return;
    }
    if (IsTaken(*successor)) {
        Pop(false);
        return;
    }
    // The old body gets its own drag and mass back before the new one is held. No capture is
    // signalled.
    LetGo();
    Hold(*successor);
}

void Bubble::Hold(BubbleTarget& target) {
    m_activated = true;
    m_target = target;
    target.SetInsideBubble(true);
}

void Bubble::LetGo() {
    // Cleared as it is read, so a repeated call does nothing. The bubble stays activated and never
    // captures again.
    if (const Ref<BubbleTarget> held = std::exchange(m_target, nullptr)) {
        held->SetInsideBubble(false);
    }
}

void Bubble::FollowTarget() {
    if (m_target) {
        Object().SetLocalPosition(m_target->LocalPosition());
    }
}

}  // namespace Tandwick
