#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Copies a look that is kept in a shared config, its style, onto a component: when it is created, and whenever it is
/// given another style.
template <class Style>
class AStylizer : public Component {
public:
    const Asset<Style>& style() const { return m_style; }

    /// An empty style is stored and changes nothing else.
    void SetStyle(Asset<Style> style) {
        m_style = std::move(style);
        OnStyleChangedMethod();
    }

    Signal<> OnStyleChanged;

private:
    virtual void ApplyStyle() = 0;

    void OnCreate() override { OnStyleChangedMethod(); }

    void OnStyleChangedMethod() {
        if (m_style) {
            ApplyStyle();
            OnStyleChanged.Emit();
        }
    }

    Asset<Style> m_style;

    COMPONENT(AStylizer, Component, (m_style))
};

}  // namespace Tandwick
