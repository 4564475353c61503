#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Switches the outline of a level element on and off.
class OutlineEffect final : public Component {
public:
    void SetOutline(bool state);

private:
    std::vector<Ref<SceneObject>> m_spriteOutlines;

    COMPONENT(OutlineEffect, Component, (m_spriteOutlines), (SetOutline))
};

}  // namespace Tandwick
