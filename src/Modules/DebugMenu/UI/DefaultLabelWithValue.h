/*
 * Shows a key beside a value that is polled in every update. LabelOf gets the value, turns it into
 * text with its naming function and hands that to DefaultLabelWithValue, but only if it differs
 * from the last one shown.
 */
#pragma once

#include "Modules/DebugMenu/UI/CustomCallbacksComponent.h"
#include "Modules/DebugMenu/UI/GeneralText.h"
#include "Modules/DebugMenu/UI/Polled.h"

namespace Tandwick {

class Text;

/// A key and a value, side by side.
class DefaultLabelWithValue final : public CustomCallbacksComponent {
public:
    void ShowKey(std::string key);
    void ShowValue(std::string value);

private:
    Ref<Text> m_keyText;
    Ref<Text> m_valueText;

    COMPONENT(DefaultLabelWithValue, CustomCallbacksComponent, (m_keyText, m_valueText))
};

/// Writes a typed value into such a label whenever it changes.
template <class T>
class LabelOf final : public CustomCallbacksComponent::Logic {
public:
    LabelOf(DefaultLabelWithValue& label, Polled<T> value) : m_label(label), m_value(std::move(value)) {}

    // Does not rewrite a value already on show: the new naming takes effect when the value next
    // changes.
    LabelOf& CustomNaming(std::function<std::string(const T&)> namingFunction) {
        m_valueFunction = std::move(namingFunction);
        return *this;
    }

private:
    void OnUpdate() override {
        T value = m_value.Get();
        if (!m_shown || !(*m_shown == value)) {
            // The value is moved into m_shown first, and the naming function then reads it from
            // there.
            m_label.ShowValue(m_valueFunction(m_shown.emplace(std::move(value))));
        }
    }

    DefaultLabelWithValue& m_label;
    Polled<T> m_value;
    // Empty until the first update, so that even a first value equal to T{} gets written.
    std::optional<T> m_shown;
    std::function<std::string(const T&)> m_valueFunction = GeneralText<T>;
};

}  // namespace Tandwick
