#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class LineRenderer;

/// A dotted circle that shows a reach. The dots keep their spacing at any size.
class GrabbingHookVisual final : public Component {
public:
    void SetRadius(float value);

    /// The colour is added to the material's ink: black leaves the dots as they are, and white turns them white.
    void ChangeDottedLineColor(bool isInstant, Color color);
    void SetDottedLineTransparent(bool isInstant) { ChangeDottedLineColor(isInstant, Color::Clear()); }
    void SetDottedLineOpaque(bool isInstant) { ChangeDottedLineColor(isInstant, Color::Black()); }

private:
    void OnStart() override { SetRadius(m_radius); }

    Ref<LineRenderer> m_renderer;
    float m_dotsPerRadiusValue = 11.0f;
    float m_radius = 1.0f;

    Tween m_colorChange;

    COMPONENT(GrabbingHookVisual, Component, (m_renderer, m_dotsPerRadiusValue, m_radius))
};

}  // namespace Tandwick
