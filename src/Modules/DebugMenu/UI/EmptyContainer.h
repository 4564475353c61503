#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class LayoutElement;

/// A group of widgets: a row, a column or a panel.
class EmptyContainer : public Component {
public:
    Ref<SceneObject> content;

    COMPONENT(EmptyContainer, Component, (content))
};

/// A group that shows, and takes room, only while a condition holds.
class EmptyContainerIf final : public EmptyContainer {
public:
    std::function<bool()> condition;

private:
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;

    Ref<LayoutElement> m_layoutElement;

    COMPONENT(EmptyContainerIf, EmptyContainer, (m_layoutElement))
};

}  // namespace Tandwick
