#pragma once

#include "Engine/Ui/Controls/Control.h"

namespace Tandwick {

/// A control that a click turns on or off: a switch, a check box or, when exclusive, a tab.
class Toggle : public Control {
public:
    BoundEvent<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn) { m_isOn = isOn; }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnStart() override { Show(m_isOn ? 1 : 0); }
    void OnUpdate() override;

private:
    void TurnOffSiblings();
    void Show(float blend);

    bool m_isOn = false;
    /// Turning it on turns off the exclusive toggles among its siblings, and a click cannot turn it off.
    bool m_exclusive = false;
    /// These three are optional. The groups fade, and the knob slides from its parent's left edge to the right one.
    Ref<CanvasGroup> m_whenOn;
    Ref<CanvasGroup> m_whenOff;
    Ref<RectTransform> m_knob;

    float m_blend = 0;

    COMPONENT(Toggle, Control, (m_isOn, m_exclusive, m_whenOn, m_whenOff, m_knob, onValueChanged), (SetIsOn))
};

}  // namespace Tandwick
