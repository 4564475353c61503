/*
 * Turns drags on the handles into a rotation, and the rotation into a rope length. A drag only
 * sets the angular velocity; the simulation step applies it within the limits, passes the new
 * length to the rope and then brakes. When a rope is attached, an offset ties the current rotation
 * to its length, so that the wheel itself does not jump.
 */
#include "Game/Scenes/Gameplay/GameplayElements/RopeWheel/RopeWheel.h"

#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHook.h"
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingRecordTouchZone.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

namespace {

REGISTER_COMPONENT(RopeWheel);
REGISTER_STEP(RopeWheel);

/// How far a wheel without a rope can turn.
constexpr float kFreeRotation = 65535.0f;

}  // namespace

void RopeWheel::OnCreate() {
    ObjectTracker::Track(*this);
}

void RopeWheel::OnStart() {
    for (const Ref<RotatingRecordTouchZone>& zone : touchZones()) {
        zone->onTouchStateChanged.Connect(*this, &RopeWheel::OnTouchStateChanged);
        zone->onDrag.Connect(*this, &RopeWheel::OnDrag);
    }
    if (HasHook()) {
        // A negative hook length stands for none, and the hook's radius is taken instead.
        m_ropeLength = Clamp(m_hook->length() >= 0.0f ? m_hook->length() : m_hook->radius(), m_minLength, m_maxLength);
        m_rotation = m_ropeLength / m_ropeWindingRatio;
        m_hookAttached = true;
    }
}

std::vector<Ref<RotatingRecordTouchZone>> RopeWheel::touchZones() const {
    return Object().GetAllInChildren<RotatingRecordTouchZone>();
}

bool RopeWheel::HasHook() const {
    return m_hook && m_hook->IsEnabled();
}

float RopeWheel::MinClamp() const {
    // With 0.1 of rope a degree, a shortest length of 1 and an offset of 20, the limit is 1 / 0.1
    // + 20 = 30 degrees.
    return HasRope() ? m_minLength / m_ropeWindingRatio + m_ropeConnectionRotation : -kFreeRotation;
}

float RopeWheel::MaxClamp() const {
    return HasRope() ? m_maxLength / m_ropeWindingRatio + m_ropeConnectionRotation : kFreeRotation;
}

void RopeWheel::HandleRopeBeforeAttached(Rope& rope) {
    if (!rope.IsValid()) {
        Log::Error("[RopeWheel] Trying to attach non-valid rope");
        return;
    }
    // A wheel that started with a hook keeps the length it chose then, and gives it to the rope.
    if (!m_hookAttached) {
        m_ropeLength = Clamp(rope.CustomRopeLength(), m_minLength, m_maxLength);
    }
    rope.SetCustomRopeLength(m_ropeLength);
}

void RopeWheel::HandleRopeAfterAttached(Rope& rope) {
    m_rope = rope;
    // At rotation 80, a rope of 5 at 0.1 a degree takes 50 degrees, so the offset is 30 and
    // LocalRotation() gives 50.
    m_ropeConnectionRotation = m_rotation - m_ropeLength / m_ropeWindingRatio;
    rope.ChangeLength(m_ropeLength);
}

void RopeWheel::OnTouchStateChanged(RotatingRecordTouchZone& zone) {
    if (zone.isTouched()) {
        m_activeTouchZone = zone;
        m_lastTouch = zone.currentTouch();
    } else if (m_activeTouchZone.Get() == &zone) {
        m_activeTouchZone = nullptr;
    }
}

void RopeWheel::OnDrag() {
    if (m_activeTouchZone) {
        const float turn = m_activeTouchZone->TakeTurn(LevelSpace::PositionOf(Object()), m_lastTouch);
        m_angularVelocity = Clamp(turn, -m_maxSpeed, m_maxSpeed);
    }
}

void RopeWheel::SimulationStep(float delta) {
    const float sign = m_invert ? -1.0f : 1.0f;
    // The velocity is in degrees a step, so delta plays no part here, only in the braking below.
    m_rotation = Clamp(m_rotation - m_angularVelocity * sign, MinClamp(), MaxClamp());
    if (HasRope()) {
        m_ropeLength = LocalRotation() * m_ropeWindingRatio;
        if (!Approximately(m_rope->CustomRopeLength(), m_ropeLength)) {
            m_rope->ChangeLength(m_ropeLength);
        }
    }
    Object().SetLocalAngle(sign * m_rotation);
    // The wheel's own turn already carries the part once, hence the minus 1: at a ratio of 3 it
    // adds two turns to that one.
    m_bodyPart->SetLocalAngle(sign * m_rotation * (m_bodyPartRotationRatio - 1.0f));
    m_angularVelocity = m_inertia > 0.0f ? MoveTowards(m_angularVelocity, 0.0f, m_inertia * delta) : 0.0f;
}

}  // namespace Tandwick
