/*
 * Lets a finger spin a disc by one of its handles, carries riders round with it and keeps a sound
 * loop in tune with its speed. The handles report through signals: a touch picks the active handle
 * and starts the loop, and a drag only sets m_angularVelocity. The turning itself happens in
 * SimulationStep, which goes on after the finger lifts until inertia has used the speed up.
 */
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingRecord.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingChildElement.h"
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingRecordTouchZone.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(RotatingRecord);
REGISTER_STEP(RotatingRecord);

// The rim is 1.5 of the scale and the scale is twice the radius, so a record of scale 4 has a
// radius of 2 and its rim at 6.
constexpr float kRimPerRadius = 3.0f;

}  // namespace

void RotatingRecord::OnCreate() {
    ObjectTracker::Track(*this);
    // Writes the lower bound in radius() back to the object: an x scale of 0.6 becomes 1, and y
    // takes the same value.
    Object().SetLocalScale(2.0f * radius());
    m_glowVisual->color.a = 0.0f;
    UpdateVisual();
    SetUpTouchZones();

    // A copy, so clearing m_children loses nothing. Each rider then comes back through AddChild,
    // which also connects its onRemoved.
    const std::vector<Ref<RotatingChildElement>> riders = FindRiders();
    m_children.clear();
    for (const Ref<RotatingChildElement>& rider : riders) {
        AddChild(*rider);
    }
}

void RotatingRecord::UpdateVisual() {
    // With no setup for this radius, the sprites, their scales and the shadow stay as they were.
    const RotatingRecordVisualSetup* setup = m_settings->FindVisualSetup(radius());
    if (!setup) {
        Log::Error("[{0}] no found visual for current radius: {1}", "RotatingRecord", radius());
        return;
    }
    m_defaultVisual->sprite = setup->defaultSprite;
    m_glowVisual->sprite = setup->highlightedSprite;
    m_defaultVisual->Object().SetLocalScale(setup->visualScaleFactor);
    m_glowVisual->Object().SetLocalScale(setup->visualScaleFactor);
    m_shadow->SetActive(setup->shadowsEnabled);
}

void RotatingRecord::SetUpTouchZones() {
    for (const Ref<RotatingRecordTouchZone>& zone : Object().GetAllInChildren<RotatingRecordTouchZone>()) {
        // Cancels the record's own scale for a handle directly under it: a touchZoneSize of 1 on a
        // record of scale 4 gives a local scale of 0.25.
        zone->Object().SetLocalScale(m_settings->touchZoneSize / LevelSpace::ScaleOf(Object()));
        zone->SetFadeDuration(m_touchZoneFadeDuration);
        zone->onTouchStateChanged.Connect(*this, &RotatingRecord::OnTouchStateChanged);
        zone->onDrag.Connect(*this, &RotatingRecord::OnDrag);
    }
}

std::vector<Ref<RotatingChildElement>> RotatingRecord::FindRiders() const {
    if (!m_children.empty()) {
        return m_children;
    }
    std::vector<Ref<RotatingChildElement>> riders;
    for (const Ref<SceneObject>& sibling : Object().Parent()->Children()) {
        const Ref<RotatingChildElement> rider = sibling->Get<RotatingChildElement>();
        // Both positions are local to the same parent, so they compare directly. A sibling exactly
        // on the rim counts.
        if (rider && Distance(sibling->LocalPosition2D(), Object().LocalPosition2D()) <= kRimPerRadius * radius()) {
            riders.push_back(rider);
        }
    }
    return riders;
}

void RotatingRecord::AddChild(RotatingChildElement& child) {
    m_children.emplace_back(child);
    Keep(child.onRemoved.Connect([this](RotatingChildElement& removed) { std::erase(m_children, Ref(removed)); }));
}

void RotatingRecord::SimulationStep(float delta) {
    // Turning comes before slowing, so the first step after a drag makes the whole turn that the
    // drag asked for.
    RotateRecord();
    UpdatePitch();
    ApplyInertia(delta);
}

void RotatingRecord::RotateRecord() {
    if (m_angularVelocity == 0.0f) {
        return;
    }
    Object().SetLocalAngle(Object().LocalAngle() - m_angularVelocity);
    const Vec2 center = LevelSpace::PositionOf(Object());
    for (const Ref<RotatingChildElement>& child : m_children) {
        if (child) {
            // Riders are siblings, not children, so the turn doesn't reach them by itself. At a
            // velocity of 90, a rider 2 above the centre goes to 2 right of it.
            child->UpdateTransform(center + Rotated(child->position() - center, -m_angularVelocity), m_angularVelocity);
        }
    }
}

void RotatingRecord::UpdatePitch() {
    // Half of full speed asks for a pitch of 0.5. From a pitch of 0 with a share of 0.5, the loop
    // goes to 0.25, then 0.375.
    const float target = Clamp(m_angularVelocity / MaxSpeed(), -m_rotationMaxPitch, m_rotationMaxPitch);
    m_rotatingLoop->SetPitch(Lerp(m_rotatingLoop->Pitch(), target, m_rotationSmoothTime));
}

void RotatingRecord::ApplyInertia(float delta) {
    const float slowing = m_settings->inertia / radius();
    // Inertia 10 at radius 2 takes off 5 a second. A setting of 0 stops the record at once instead
    // of letting it spin on.
    m_angularVelocity = slowing > 0.0f ? MoveTowards(m_angularVelocity, 0.0f, slowing * delta) : 0.0f;
}

void RotatingRecord::OnTouchStateChanged(RotatingRecordTouchZone& zone) {
    if (zone.isTouched()) {
        m_activeTouchZone = zone;
        // Still (0, 0) at touch-down, so the first drag gives no turn and only sets the starting
        // point.
        m_lastTouch = zone.currentTouch();
        m_onTouchDownEffects->Play();
        m_rotatingLoop->SetPlaybackTime(m_rotatingLastTime);
        m_rotatingLoop->Play();
    } else {
        // Letting go of an earlier handle leaves the later one in charge, and the fade below then
        // keeps the glow lit.
        if (m_activeTouchZone.Get() == &zone) {
            m_activeTouchZone = nullptr;
        }
        m_onTouchUpEffects->Play();
        m_rotatingLastTime = m_rotatingLoop->PlaybackTime();
        m_rotatingLoop->Stop();
    }
    Tweens::Kill(m_glowVisual);
    Tweens::Fade(m_glowVisual, m_activeTouchZone ? 1.0f : 0.0f, m_fadeDuration);
}

void RotatingRecord::OnDrag() {
    if (m_activeTouchZone) {
        const float turn = m_activeTouchZone->TakeTurn(LevelSpace::PositionOf(Object()), m_lastTouch);
        // The turn replaces the speed. With a maxSpeed of 20 and a radius of 2, a turn of 15 is
        // cut to 10.
        m_angularVelocity = Clamp(turn, -MaxSpeed(), MaxSpeed());
    }
}

}  // namespace Tandwick
