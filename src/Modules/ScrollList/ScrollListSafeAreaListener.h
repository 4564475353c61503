#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Has its object's layouter lay the list out again whenever the canvas changes.
class ScrollListSafeAreaListener final : public Component {
private:
    void OnEnable() override;
    void OnLateUpdate() override;

    bool m_isDirty = true;

    COMPONENT(ScrollListSafeAreaListener, Component, ())
};

}  // namespace Tandwick
