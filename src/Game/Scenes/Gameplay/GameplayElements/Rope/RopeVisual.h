#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPoint.h"

namespace Tandwick {

class LineRenderer;

/// What a rope, or one piece of a cut rope, shows.
struct RopeLooks {
    /// Drawn in this order. The outer two, usually the bodies' points, may be null.
    std::shared_ptr<MaterialPoint> firstPoint;
    std::vector<std::shared_ptr<MaterialPoint>> ropePoints;
    std::shared_ptr<MaterialPoint> lastPoint;
    /// The rest length that the drawn one is compared with; -1 for none.
    float physicalLength = -1.0f;
    /// As this falls from 1 to 0 the line fades, and shrinks towards its start.
    float alpha = 1.0f;
    /// Makes the curve keep closer to its points.
    bool isAccurate = false;

    void SetDisappearing(float timeLeft) { alpha = Clamp01(timeLeft); }
};

/// Draws a rope, or one piece of a cut rope, as a smooth textured line whose pattern stretches with it.
class RopeVisual final : public Component {
public:
    RopeLooks looks;

    void SetBaseColor(Color color) { m_baseColor = color; }
    LineRenderer& lineRenderer() const { return *m_lineRenderer; }
    /// Makes the line from the looks, as each picture does.
    void MakeLine();

private:
    void OnPrepareDraw() override;

    void CollectJoints();
    void SamplePath();
    void ShortenPathTo(float length);
    void UpdateMaterial(float measuredLength);

    Ref<LineRenderer> m_lineRenderer;
    /// The range of stretch that the shader's "_Stretch" spans.
    float m_minVisibleStretch = 1.5f;
    float m_maxVisibleStretch = 3.0f;
    float m_width = 0.135f;
    Color m_baseColor;
    int m_bezierPointsCount = 5;
    int m_controlMiddlePointsCount = 0;

    std::vector<Vec2> m_jointPoints;
    std::vector<Vec2> m_pointsBuffer;
    std::vector<Vec2> m_visualPath;

    COMPONENT(RopeVisual, Component,
              (m_lineRenderer, m_minVisibleStretch, m_maxVisibleStretch, m_width, m_baseColor, m_bezierPointsCount,
               m_controlMiddlePointsCount))
};

}  // namespace Tandwick
