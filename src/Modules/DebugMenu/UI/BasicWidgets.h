#pragma once

#include "Engine/Scene/Component.h"
#include "Modules/DebugMenu/UI/Polled.h"

namespace Tandwick {

class Slider;
class Text;
class Toggle;

/// A line of text.
class DefaultLabel final : public Component {
public:
    void SetText(Polled<std::string> text) { m_source = std::move(text); }

private:
    void OnUpdate() override;

    Ref<Text> m_text;
    Polled<std::string> m_source;

    COMPONENT(DefaultLabel, Component, (m_text))
};

/// A button. Its object is named after its title, so that scripts can find it.
class DefaultButton final : public Component {
public:
    DefaultButton& SetTitle(Polled<std::string> title);
    DefaultButton& OnClick(std::function<void()> action);
    DefaultButton& HideMenuOnClick();

    void OnButtonClicked();

private:
    void OnUpdate() override;

    Ref<Text> m_titleText;
    Polled<std::string> m_title;
    std::function<void()> m_onClick;
    bool m_closeDebugMenu = false;

    COMPONENT(DefaultButton, Component, (m_titleText), (OnButtonClicked))
};

/// A check box or a toggle button, which differ in looks only.
class DefaultCheckBox final : public Component {
public:
    DefaultCheckBox& Init(std::string title, Polled<bool> value);
    /// Runs when the user switches it, and not when its getter changes.
    DefaultCheckBox& OnValueChanged(std::function<void(bool)> action);

    void OnToggleValueChanged(bool newValue);

    Signal<> onHidden;

private:
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;
    void OnDisable() override { onHidden.Emit(); }

    Ref<Text> m_title;
    Ref<Toggle> m_toggle;
    Polled<bool> m_value;
    std::function<void(bool)> m_onChanged;

    COMPONENT(DefaultCheckBox, Component, (m_title, m_toggle), (OnToggleValueChanged))
};

/// A slider with its value beside it. It reports the user's moves, and the nearest value in range while its getter
/// is out of range.
template <class Number>
class NumberSlider : public Component {
public:
    NumberSlider& SetValue(Polled<Number> value);
    NumberSlider& ShowValue(bool show, int digits = 2);
    NumberSlider& OnValueChanged(std::function<void(Number)> action);
    /// In either order.
    NumberSlider& MinMax(Number minValue, Number maxValue);

    void OnSliderValueChanged(float newValue);

private:
    void OnUpdate() override;
    void SyncValueEverywhere(Number newValue, Number realValue);

    Ref<Text> m_valueText;
    Ref<Slider> m_slider;
    Polled<Number> m_value;
    std::function<void(Number)> m_onChanged;
    Number m_min = 0;
    Number m_max = std::is_integral_v<Number> ? 100 : 1;
    int m_showValueDigits = 2;
    bool m_initialized = false;
    /// Set while it moves the control itself, which reports that like any other move.
    bool m_isSyncing = false;

    COMPONENT(NumberSlider, Component, (m_valueText, m_slider), (OnSliderValueChanged))
};

using DefaultFloatSlider = NumberSlider<float>;
using DefaultIntSlider = NumberSlider<int>;

}  // namespace Tandwick
