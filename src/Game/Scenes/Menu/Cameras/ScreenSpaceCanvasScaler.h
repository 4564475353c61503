#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Gives a world canvas the shape of the screen, with the reference width or height, at a constant height in the world.
class ScreenSpaceCanvasScaler final : public Component {
private:
    void OnEnable() override { Fit(); }
    void OnLateUpdate() override { Fit(); }

    void Fit();

    Vec2 m_referenceResolution{1080, 2340};
    /// World units to a canvas unit, at the reference height.
    float m_baseScale = 1;

    COMPONENT(ScreenSpaceCanvasScaler, Component, (m_referenceResolution, m_baseScale))
};

}  // namespace Tandwick
