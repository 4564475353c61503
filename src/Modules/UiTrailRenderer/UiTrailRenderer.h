#pragma once

#include <deque>

#include "Engine/Core/Curve.h"
#include "Engine/Ui/Graphic.h"

namespace Tandwick {

class Spline;

/// A soft-edged ribbon along the way that its object has lately come, drawn as part of the interface.
class UiTrailRenderer final : public Graphic {
public:
    UiTrailRenderer() { raycastTarget = false; }

    void FillMesh(Mesh& mesh) override;
    void Validate() const override;

private:
    struct KeyPoint {
        /// In the world.
        Vec2 position{0};
        /// From the point before it.
        float distance = 0;
        float time = 0;
        /// Its age when it became the oldest.
        float disappearingStartTime = 0;
    };

    void OnUpdate() override;
    void OnDisable() override { m_keyPoints.clear(); }

    Spline BuildSpline() const;
    int SampleCount() const;
    float CoreWidth() const;

    /// These two run from the head to the tail.
    Curve m_widthCurve = Curve::Constant(1);
    Gradient m_colorGradient;
    float m_widthMultiplier = 20;
    /// The fringe on each side of the core.
    float m_sideGradientWidth = 0;
    /// Keeps the width when the object is scaled.
    bool m_compensateScale = false;
    float m_duration = 0.3f;
    /// In world units: the travel before a new point is kept, and the spacing of the cross-sections.
    float m_distanceBetweenVertices = 8;
    /// The oldest first.
    std::deque<KeyPoint> m_keyPoints;

    COMPONENT(UiTrailRenderer, Graphic,
              (m_widthCurve, m_colorGradient, m_widthMultiplier, m_sideGradientWidth, m_compensateScale, m_duration,
               m_distanceBetweenVertices))
};

}  // namespace Tandwick
