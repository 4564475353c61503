#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Lends its steps to a widget that is a class template, and so cannot be named in data.
class CustomCallbacksComponent : public Component {
public:
    /// The part of a widget that knows the type of its values.
    class Logic {
    public:
        virtual ~Logic() = default;

        virtual void OnStart() {}
        virtual void OnUpdate() = 0;
    };

    template <std::derived_from<Logic> T, class... Args>
    T& Drive(Args&&... args) {
        m_logic = std::make_unique<T>(std::forward<Args>(args)...);
        return static_cast<T&>(*m_logic);
    }

private:
    void OnStart() override;
    void OnUpdate() override;

    std::unique_ptr<Logic> m_logic;

    COMPONENT(CustomCallbacksComponent, Component, ())
};

}  // namespace Tandwick
