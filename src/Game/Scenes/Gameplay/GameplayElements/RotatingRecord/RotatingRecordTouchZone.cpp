/*
 * Turns finger input into touch and drag signals for a handle, and keeps the handle in place on
 * its parent's rim. Touch-down and touch-up both go through SetTouched, which signals only a
 * change. A drag stores the finger's position before it signals, so that a listener can call
 * TakeTurn at once.
 */
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingRecordTouchZone.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

namespace {

REGISTER_COMPONENT(RotatingRecordTouchZone);

/// In the parent's own units.
constexpr float kRimRadius = 1.5f;

}  // namespace

void RotatingRecordTouchZone::OnCreate() {
    m_glow->color.a = 0.0f;
    UpdateTransform();
}

void RotatingRecordTouchZone::OnEnable() {
    InputManager::Listen(*this);
}

void RotatingRecordTouchZone::OnDisable() {
    // No touch-up will come for a finger that is still down.
    if (!IsDestroyed()) {
        OnTouchUp(0, m_currentTouch);
    }
}

void RotatingRecordTouchZone::UpdateTransform() {
    const float scale = Object().Parent() ? LevelSpace::ScaleOf(*Object().Parent()).x : 0.0f;
    // Without a parent, or with one scaled to zero, the offset below can't be put into its units.
    if (!std::isnormal(scale)) {
        return;
    }
    // Takes the angle from where the handle was placed, once; later calls reuse it.
    if (m_angle == kAngleAsPlaced) {
        m_angle = AngleOf(Object().LocalPosition2D());
    }
    // With an offset of 0.5 and a parent scale of 2, this gives 1.25, which is 2.5 in level units,
    // 0.5 inside the rim at 3.
    Object().SetLocalPosition(Direction(m_angle) * (kRimRadius - m_offset / scale));
    Object().SetLocalAngle(m_angle - 90.0f);
}

bool RotatingRecordTouchZone::IsTouched(Vec2 position) const {
    return Distance(LevelSpace::PositionOf(Object()), position) <= m_radius;
}

bool RotatingRecordTouchZone::OnTouchDown(int, Vec2 position) {
    SetTouched(IsTouched(position));
    return m_isTouched;
}

void RotatingRecordTouchZone::OnDrag(int, Vec2, Vec2 to) {
    if (m_isTouched) {
        m_currentTouch = to;
        onDrag.Emit();
    }
}

void RotatingRecordTouchZone::OnTouchUp(int, Vec2) {
    // Cleared so that the next touch starts from (0, 0), which TakeTurn reads as having no earlier
    // position.
    m_currentTouch = {};
    SetTouched(false);
}

float RotatingRecordTouchZone::TakeTurn(Vec2 center, Vec2& lastTouch) const {
    const Vec2 last = std::exchange(lastTouch, m_currentTouch);
    if (last == Vec2() || last == center || m_currentTouch == center) {
        return 0.0f;
    }
    // Measured from the new position back to the last, so clockwise is positive: from straight
    // above the centre to its right gives 90.
    return SignedAngle(m_currentTouch - center, last - center);
}

void RotatingRecordTouchZone::SetTouched(bool touched) {
    if (std::exchange(m_isTouched, touched) != touched) {
        SetGlowState(touched);
        onTouchStateChanged.Emit(*this);
    }
}

void RotatingRecordTouchZone::SetGlowState(bool glowing) {
    Tweens::Kill(m_glow);
    Tweens::Fade(m_glow, glowing ? 1.0f : 0.0f, m_fadeDuration);
}

}  // namespace Tandwick
