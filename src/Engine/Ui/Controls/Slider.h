#pragma once

#include "Engine/Ui/Controls/Control.h"

namespace Tandwick {

/// Picks a number by dragging a handle along its parent, from left to right.
class Slider final : public Control, public IDragHandler {
public:
    /// Emitted for changes made by code too.
    BoundEvent<float> onValueChanged;

    float Value() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    float MinValue() const { return m_minValue; }
    float MaxValue() const { return m_maxValue; }
    /// Pulls the value into the new range.
    void SetRange(float minValue, float maxValue);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    /// It stays pressed wherever the finger strays.
    void OnPointerExit(const PointerEvent&) override {}
    void Validate() const override;

private:
    void OnEnable() override;

    void Follow(const PointerEvent& event);
    void Show();

    float m_value = 0;
    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    Ref<RectTransform> m_handle;
    /// Optional. Its right anchor follows the handle.
    Ref<RectTransform> m_fill;

    COMPONENT(Slider, Control, (m_value, m_minValue, m_maxValue, m_wholeNumbers, m_handle, m_fill, onValueChanged),
              (SetValue))
};

}  // namespace Tandwick
