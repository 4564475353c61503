/*
 * Holds a flag that changes at once, and a blend that follows it over later frames to drive the
 * fades and the knob. SetIsOn need not start the animation, since OnUpdate compares the two each
 * time.
 */
#include "Engine/Ui/Controls/Toggle.h"

namespace Tandwick {

REGISTER_COMPONENT(Toggle);

namespace {

constexpr float kSwitchSeconds = 0.14f;

}  // namespace

void Toggle::SetIsOn(bool isOn) {
    if (std::exchange(m_isOn, isOn) == isOn) {
        return;
    }
    // The siblings go off, and emit, before this toggle reports that it is on.
    if (isOn && m_exclusive) {
        TurnOffSiblings();
    }
    onValueChanged.Emit(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        // A click on an exclusive toggle that is already on asks for true again, which SetIsOn
        // ignores.
        SetIsOn(m_exclusive || !m_isOn);
    }
}

void Toggle::OnEnable() {
    Control::OnEnable();
    Show(m_isOn ? 1 : 0);
}

void Toggle::OnUpdate() {
    Control::OnUpdate();
    if (const float target = m_isOn ? 1 : 0; m_blend != target) {
        // A frame of 0.014 seconds moves the blend by 0.1.
        Show(MoveTowards(m_blend, target, Time::UnscaledDelta() / kSwitchSeconds));
    }
}

void Toggle::TurnOffSiblings() {
    for (const Ref<SceneObject>& sibling : Object().Parent()->Children()) {
        if (const Ref<Toggle> other = sibling->Get<Toggle>(); other && other != Ref(this) && other->m_exclusive) {
            other->SetIsOn(false);
        }
    }
}

void Toggle::Show(float blend) {
    m_blend = blend;
    if (m_whenOn) {
        m_whenOn->alpha = blend;
    }
    if (m_whenOff) {
        m_whenOff->alpha = 1 - blend;
    }
    if (m_knob) {
        // Only the knob is eased: at a blend of 0.25 it stands at about 0.16.
        const Vec2 anchor(SmoothStep(0, 1, blend), m_knob->AnchorMin().y);
        m_knob->SetAnchors(anchor, anchor);
    }
}

}  // namespace Tandwick
