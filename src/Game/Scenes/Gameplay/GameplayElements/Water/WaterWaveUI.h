#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Image;

/// Slides a tiled image of waves sideways for ever, by moving its left edge.
class WaterWaveUI final : public Component {
    void OnCreate() override;
    void OnUpdate() override;

    /// In canvas units a second.
    float m_speed = 0.0f;
    /// The one on its own object when empty.
    Ref<Image> m_image;

    float m_halfWidth = 0.0f;
    float m_offset = 0.0f;

    COMPONENT(WaterWaveUI, Component, (m_speed, m_image))
};

}  // namespace Tandwick
