/*
 * Keeps the set of fingers on a control and feeds it to a damped spring, whose depth drives the
 * press effect. The pointer handlers only edit the set; OnUpdate then steps the spring and dims
 * the group if the control's own flag has changed. A subclass that overrides a lifecycle hook has
 * to call the one here too, or these effects stop.
 */
#include "Engine/Ui/Controls/Control.h"

namespace Tandwick {
namespace {

constexpr float kStiffness = 1400;
constexpr float kDamping = 30;
/// The spring is stepped this finely whatever the frame rate, or it would blow up.
constexpr float kSpringStep = 1.0f / 240;
constexpr float kRestTolerance = 0.005f;
constexpr float kDimmedAlpha = 0.5f;

}  // namespace

bool Control::IsInteractable() const {
    return interactable && CanvasGroup::StateOf(Object()).interactable;
}

void Control::OnPointerDown(const PointerEvent& event) {
    m_fingersOnIt.insert(event.pointerId);
}

void Control::OnPointerUp(const PointerEvent& event) {
    m_fingersOnIt.erase(event.pointerId);
}

void Control::OnPointerEnter(const PointerEvent& event) {
    m_fingersOnIt.insert(event.pointerId);
}

void Control::OnPointerExit(const PointerEvent& event) {
    m_fingersOnIt.erase(event.pointerId);
}

void Control::OnEnable() {
    ShowInteractable();
}

// Drops straight to rest instead of springing back, and calls ShowPress only if the depth was not
// 0 already.
void Control::OnDisable() {
    m_fingersOnIt.clear();
    m_depthVelocity = 0;
    if (std::exchange(m_depth, 0.0f) != 0) {
        ShowPress(0);
    }
}

void Control::OnUpdate() {
    AdvanceSpring();
    ShowInteractable();
}

void Control::ShowPress(float depth) {
    if (m_squashed) {
        m_squashed->SetLocalScale(LerpUnclamped(Vec2(1), m_pressedScale, depth));
    }
}

void Control::AdvanceSpring() {
    const float target = IsPressed() ? 1 : 0;
    if (m_depth == target && m_depthVelocity == 0) {
        return;
    }
    for (float left = Time::UnscaledDelta(); left > 0; left -= kSpringStep) {
        const float step = std::min(left, kSpringStep);
        // The depth moves by the velocity just updated. From rest towards 1, a full step gives a
        // velocity of 1400 / 240 = 5.83 and a depth of 5.83 / 240 = 0.024.
        m_depthVelocity += (kStiffness * (target - m_depth) - kDamping * m_depthVelocity) * step;
        m_depth += m_depthVelocity * step;
    }
    // Both have to be small: while swinging through the target, the depth is close but the speed
    // is not.
    if (std::abs(m_depth - target) < kRestTolerance && std::abs(m_depthVelocity) < kRestTolerance * kDamping) {
        m_depth = target;
        m_depthVelocity = 0;
    }
    ShowPress(m_depth);
}

// The optional starts empty, which differs from either flag, so the first call with a group sets
// its alpha.
void Control::ShowInteractable() {
    // Only on a change, so that the group can be faded in between.
    if (m_dimmed && m_shownInteractable != interactable) {
        m_shownInteractable = interactable;
        m_dimmed->alpha = interactable ? 1 : kDimmedAlpha;
    }
}

}  // namespace Tandwick
