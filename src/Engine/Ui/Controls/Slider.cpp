/*
 * Turns a pointer's place along the handle's parent into a number, and shows that number through
 * the handle's anchors. A press and a drag both go through Follow, so the handle jumps to the
 * finger at once. Changes from code share the same clamping and display.
 */
#include "Engine/Ui/Controls/Slider.h"

#include "Engine/Ui/ScreenSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    if (m_value != before) {
        onValueChanged.Emit(m_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4.
    m_value = Clamp(m_wholeNumbers ? std::nearbyint(value) : value, m_minValue, m_maxValue);
    Show();
}

void Slider::SetRange(float minValue, float maxValue) {
    m_minValue = minValue;
    m_maxValue = maxValue;
    // Emits if the new range moves the value.
    SetValue(m_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    Follow(event);
}

void Slider::Validate() const {
    if (!m_handle) {
        throw DataError("a Slider needs a handle");
    }
}

void Slider::OnEnable() {
    Control::OnEnable();
    Show();
}

void Slider::Follow(const PointerEvent& event) {
    SceneObject& track = *m_handle->Object().Parent();
    const std::optional<Vec2> point = ScreenToLocal(track, event.position);
    if (point && IsInteractable()) {
        const Rect span = track.RequireRect().LocalRect();
        // On a track from -100 to 100 with a range of 10 to 20, a point at 50 is 0.75 along and
        // gives 17.5.
        SetValue(Lerp(m_minValue, m_maxValue, InverseLerp(span.min.x, span.max.x, point->x)));
    }
}

void Slider::Show() {
    const float fraction = InverseLerp(m_minValue, m_maxValue, m_value);
    m_handle->SetAnchors({fraction, m_handle->AnchorMin().y}, {fraction, m_handle->AnchorMax().y});
    if (m_fill) {
        m_fill->SetAnchorMax({fraction, m_fill->AnchorMax().y});
    }
}

}  // namespace Tandwick
