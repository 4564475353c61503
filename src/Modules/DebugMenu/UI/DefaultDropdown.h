#pragma once

#include "Modules/DebugMenu/UI/CustomCallbacksComponent.h"
#include "Modules/DebugMenu/UI/GeneralText.h"
#include "Modules/DebugMenu/UI/Polled.h"

namespace Tandwick {

class Dropdown;

/// A dropdown of texts. Only the user's picks are reported.
class DefaultDropdown final : public CustomCallbacksComponent {
public:
    void SetOptions(std::vector<std::string> options);
    std::size_t Index() const;
    void SetIndex(std::size_t index);

    void OnSelectedIndexChanged(int newIndex) { onIndexChanged(newIndex); }

    std::function<void(std::size_t)> onIndexChanged;

private:
    Ref<Dropdown> m_dropdown;

    COMPONENT(DefaultDropdown, CustomCallbacksComponent, (m_dropdown), (OnSelectedIndexChanged))
};

/// Keeps such a dropdown in step with a typed value and a list of options.
template <class T>
class DropdownOf final : public CustomCallbacksComponent::Logic {
public:
    using Action = std::function<void(const T&)>;

    DropdownOf(DefaultDropdown& dropdown, Polled<T> value, Polled<std::vector<T>> options)
        : m_dropdown(dropdown), m_value(std::move(value)), m_options(std::move(options)) {
        dropdown.onIndexChanged = [this](std::size_t index) {
            if (Select(index) && m_onPicked) {
                m_onPicked(*m_selected);
            }
        };
    }

    DropdownOf& ProvideNewOptions(Polled<std::vector<T>> options) {
        m_options = std::move(options);
        return *this;
    }

    DropdownOf& CustomNaming(std::function<std::string(const T&)> namingFunction) {
        m_namingFunction = std::move(namingFunction);
        return *this;
    }

    /// Runs whenever another value comes to be selected: by the user, by the getter, or because the old one is not
    /// among the options.
    DropdownOf& OnValueChanged(Action action) {
        m_onChanged = std::move(action);
        return *this;
    }

    /// Runs for the user's picks alone.
    DropdownOf& OnPicked(Action action) {
        m_onPicked = std::move(action);
        return *this;
    }

private:
    void OnStart() override {
        m_selected = m_value.Get();
        Fill(m_options.Get());
        Select(IndexOf(*m_selected));
    }

    void OnUpdate() override {
        if (std::vector<T> options = m_options.Get(); options != m_cachedOptions) {
            const std::size_t index = m_dropdown.Index();
            Fill(std::move(options));
            Select(index < m_cachedOptions.size() ? index : 0);
        }
        if (T value = m_value.Get(); !(value == *m_selected)) {
            m_dropdown.SetIndex(IndexOf(value));
            m_selected = std::move(value);
            Report();
        }
    }

    void Fill(std::vector<T> options) {
        m_cachedOptions = std::move(options);
        std::vector<std::string> names;
        for (const T& option : m_cachedOptions) {
            names.push_back(m_namingFunction(option));
        }
        m_dropdown.SetOptions(std::move(names));
    }

    /// Says whether that changed the value.
    bool Select(std::size_t index) {
        if (index >= m_cachedOptions.size()) {
            return false;
        }
        m_dropdown.SetIndex(index);
        m_selected = m_cachedOptions[index];
        const bool isNew = !(m_value.Get() == *m_selected);
        m_value.Store(*m_selected);
        if (isNew) {
            Report();
        }
        return isNew;
    }

    void Report() const {
        if (m_onChanged) {
            m_onChanged(*m_selected);
        }
    }

    /// The first option stands in for a value that is not among them.
    std::size_t IndexOf(const T& value) const {
        const auto option = std::find(m_cachedOptions.begin(), m_cachedOptions.end(), value);
        return option == m_cachedOptions.end() ? 0 : option - m_cachedOptions.begin();
    }

    DefaultDropdown& m_dropdown;
    Polled<T> m_value;
    Polled<std::vector<T>> m_options;
    std::optional<T> m_selected;
    std::vector<T> m_cachedOptions;
    std::function<std::string(const T&)> m_namingFunction = GeneralText<T>;
    Action m_onChanged;
    Action m_onPicked;
};

}  // namespace Tandwick
