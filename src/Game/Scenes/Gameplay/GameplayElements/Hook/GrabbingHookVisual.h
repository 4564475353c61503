#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class LineRenderer;

/// A dotted circle that shows a reach. The dots keep their spacing at any size.
class GrabbingHookVisual final : public Component {
public:
    void SetRadius(float value);

private:
    void OnStart() override { SetRadius(m_radius); }

    Ref<LineRenderer> m_renderer;
    float m_dotsPerRadiusValue = 11.0f;
    float m_radius = 1.0f;

    COMPONENT(GrabbingHookVisual, Component, (m_renderer, m_dotsPerRadiusValue, m_radius))
};

}  // namespace Tandwick
