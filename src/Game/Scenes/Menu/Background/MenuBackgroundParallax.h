#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Adds up the device's tilt into an offset for the menu background. It never drifts back.
class MenuBackgroundParallax final : public Component {
public:
    /// Advances the offset by this frame's turn and gives it, -1 to 1 on each axis.
    Vec2 UpdateParallaxValue(float speed);

private:
    void OnStart() override;

    Vec2 m_currentParallax{0};

    COMPONENT(MenuBackgroundParallax, Component, ())
};

}  // namespace Tandwick
