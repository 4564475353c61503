#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Jumps to a slightly different pose a few times a second, as if it were being drawn again and again.
class UiImageDoodleEffect final : public Component {
private:
    void OnUpdate() override;

    float m_interval = 0.5f;
    /// The largest tilt about the screen's axes and the largest turn, in degrees, and the largest change of scale.
    float m_skewStrength = 12;
    float m_rotationStrength = 3;
    float m_scaleStrength = 0.04f;
    float m_timeout = 0;

    COMPONENT(UiImageDoodleEffect, Component, (m_interval, m_skewStrength, m_rotationStrength, m_scaleStrength))
};

}  // namespace Tandwick
