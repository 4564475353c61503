/*
 * Simple widgets that read a polled source at every update, so that they follow values changed
 * elsewhere. A user's change goes the other way, to the source first and then to the callback. The
 * slider does both through SyncValueEverywhere, with a flag that tells its own moves from the
 * user's.
 */
#include "Modules/DebugMenu/UI/BasicWidgets.h"

#include "Engine/Text/Text.h"
#include "Engine/Ui/Controls/Slider.h"
#include "Engine/Ui/Controls/Toggle.h"
#include "Modules/DebugMenu/UI/DefaultContainer.h"

namespace Tandwick {

void DefaultLabel::OnUpdate() {
    m_text->text = m_source.Get();
}

DefaultButton& DefaultButton::SetTitle(Polled<std::string> title) {
    m_title = std::move(title);
    // Applied at once, so that the title and the object's name are right before the first update.
    OnUpdate();
    return *this;
}

DefaultButton& DefaultButton::OnClick(std::function<void()> action) {
    m_onClick = std::move(action);
    return *this;
}

DefaultButton& DefaultButton::HideMenuOnClick() {
    m_closeDebugMenu = true;
    return *this;
}

void DefaultButton::OnButtonClicked() {
    if (m_onClick) {
        m_onClick();
    }
    if (m_closeDebugMenu) {
        DefaultContainer::HideMenu();
    }
}

void DefaultButton::OnUpdate() {
    m_titleText->text = m_title.Get();
    Object().SetName(m_titleText->text);
}

DefaultCheckBox& DefaultCheckBox::Init(std::string title, Polled<bool> value) {
    Object().SetName(title);
    m_title->text = std::move(title);
    m_value = std::move(value);
    return *this;
}

DefaultCheckBox& DefaultCheckBox::OnValueChanged(std::function<void(bool)> action) {
    m_onChanged = std::move(action);
    return *this;
}

void DefaultCheckBox::OnToggleValueChanged(bool newValue) {
    m_value.Store(newValue);
    if (m_onChanged) {
        m_onChanged(newValue);
    }
}

void DefaultCheckBox::OnUpdate() {
    // Without notifying, or each refresh could come back as a switch made by the user.
    m_toggle->SetIsOnWithoutNotify(m_value.Get());
}

template <class Number>
NumberSlider<Number>& NumberSlider<Number>::SetValue(Polled<Number> value) {
    m_value = std::move(value);
    return *this;
}

template <class Number>
NumberSlider<Number>& NumberSlider<Number>::ShowValue(bool show, int digits) {
    m_valueText->Object().SetActive(show);
    m_showValueDigits = digits;
    return *this;
}

template <class Number>
NumberSlider<Number>& NumberSlider<Number>::OnValueChanged(std::function<void(Number)> action) {
    m_onChanged = std::move(action);
    return *this;
}

template <class Number>
NumberSlider<Number>& NumberSlider<Number>::MinMax(Number minValue, Number maxValue) {
    m_min = std::min(minValue, maxValue);
    m_max = std::max(minValue, maxValue);
    return *this;
}

template <class Number>
void NumberSlider<Number>::OnSliderValueChanged(float newValue) {
    // Moves reported before the first update are dropped, as the slider does not have its range
    // and value yet. For an int slider the cast cuts off the fraction, so 3.7 becomes 3.
    if (m_initialized && !m_isSyncing) {
        SyncValueEverywhere(static_cast<Number>(newValue), m_value.Get());
    }
}

template <class Number>
void NumberSlider<Number>::OnUpdate() {
    // On the first update a value with no getter is brought into range quietly: 150 in a range of
    // 0 to 100 becomes 100, and the callback is not told.
    if (!std::exchange(m_initialized, true) && !m_value.IsBound()) {
        m_value.Store(Clamp(m_value.Get(), m_min, m_max));
    }
    const Number value = m_value.Get();
    SyncValueEverywhere(value, value);
}

// newValue is the value wanted, realValue the one the source held before; the callback runs if the
// clamped result differs from the latter. A move from 30 to 40 reports 40. A getter that gives 120
// with a maximum of 100 passes 120 as both, and 100 is reported.
template <class Number>
void NumberSlider<Number>::SyncValueEverywhere(Number newValue, Number realValue) {
    const Number value = Clamp(newValue, m_min, m_max);
    m_value.Store(value);

    // A new range or value can make the slider report a move, which would lead back into this
    // method.
    m_isSyncing = true;
    m_slider->SetRange(m_min, m_max);
    m_slider->SetValue(value);
    m_isSyncing = false;

    // Rounds the text, not the stored value: with 2 digits, 3.14159 becomes 314.159, then 314, and
    // shows as 3.14.
    const double scale = std::pow(10.0, m_showValueDigits);
    m_valueText->text = fmt::format("{}", std::nearbyint(value * scale) / scale);
    if (m_onChanged && !Approximately(value, realValue)) {
        m_onChanged(value);
    }
}

// The method bodies are in this source file, so other files can link just the number types
// instantiated here.
template class NumberSlider<float>;
template class NumberSlider<int>;

REGISTER_COMPONENT(DefaultLabel);
REGISTER_COMPONENT(DefaultButton);
REGISTER_COMPONENT(DefaultCheckBox);
REGISTER_COMPONENT(DefaultFloatSlider);
REGISTER_COMPONENT(DefaultIntSlider);

}  // namespace Tandwick
