/*
 * Turns a tap near a pump into a push on the targets in front of it. OnTouchDown calls Activate,
 * which has Blow test and push each target, and only then announces the puff through the event bus
 * and the signal. Listeners therefore run after the bodies have been pushed.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Pump/Pump.h"

#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPathTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/CustomCollisionTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/NightMode.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(PumpTarget);
REGISTER_COMPONENT(Pump);

void PumpTarget::Push(Vec2 impulse) {
    const Ref<CustomCollisionTarget> colliding = Object().Get<CustomCollisionTarget>();
    const Ref<NightMode> night = ObjectTracker::GetAny<NightMode>();
    if (colliding && night && night->isPresent()) {
        // The sign is reversed here but not below. ResolveSimpleBounce keeps the same convention,
        // giving its first body the impulse that points towards the second.
        colliding->AddImpulse(-impulse);
    } else if (!point().pinned()) {
        point().position += impulse;
    }
}

void Pump::OnCreate() {
    m_point = Object().Get<MaterialPointAttached>();
    ObjectTracker::Track(*this);
}

void Pump::OnEnable() {
    InputManager::Listen(*this);
}

bool Pump::OnTouchDown(int, Vec2 position) {
    if (Distance(m_point->Point().position, position) <= m_touchDistance) {
        Activate();
    }
    return false;
}

void Pump::Activate() {
    const Vec2 axis = LevelSpace::RightOf(Object());
    for (PumpTarget& target : ObjectTracker::Get<PumpTarget>()) {
        Blow(target, axis);
    }
    EventBus::Post(OnPumpActivatedEvent{Object().Id()});
    onActivated.Emit(axis);
}

void Pump::Blow(PumpTarget& target, Vec2 axis) const {
    const Vec2 offset = target.point().position - m_point->Point().position;
    const float distance = Dot(axis, offset);
    // The near edge is excluded and the far edge included. The width is checked to either side of
    // the axis, so the strip is twice m_effectWidth across.
    if (distance <= m_minDistance || distance > m_maxDistance || std::abs(Cross(axis, offset)) > m_effectWidth) {
        return;
    }
    // With a strip from 1 to 5, a target at 3 reads the curve at 0.5. If the curve gives 0.6 there
    // and the greatest force is 2, the push is 1.2, or 3.6 on a magic path with the default
    // multiplier.
    float force =
        m_maxForce * m_effectDeclineWithDistance.Evaluate(InverseLerp(m_minDistance, m_maxDistance, distance));
    if (const Ref<MagicPathTarget> onPath = target.Object().Get<MagicPathTarget>(); onPath && onPath->captured()) {
        force *= m_magicPathMultiplier;
    }
    target.Push(axis * force);
}

}  // namespace Tandwick
