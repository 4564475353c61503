#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeVisual.h"

#include "Engine/Graphics/LineRenderer.h"
#include "Game/Scenes/Gameplay/Utils/BezierPath.h"
#include "Game/Scenes/Gameplay/Utils/CatMullRomPath.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(RopeVisual);

/// A square texture repeats every half unit along a rope at rest.
constexpr float kTileHeight = 0.5f;
/// What an accurate curve samples: control points between two joints, and points of each Bézier piece.
constexpr int kAccurateMiddlePoints = 2;
constexpr int kAccurateBezierPoints = 2;

/// The length that stretch and fading measure. It leaves out the curve's last stretch, into the far end's point, so a
/// curve of fewer than three samples measures nothing.
float MeasuredLengthOf(std::span<const Vec2> path) {
    float length = 0.0f;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        length += Distance(path[i - 1], path[i]);
    }
    return length;
}

}  // namespace

void RopeVisual::OnPrepareDraw() {
    MakeLine();
}

void RopeVisual::MakeLine() {
    CollectJoints();
    SamplePath();
    const float measuredLength = MeasuredLengthOf(m_visualPath);
    if (looks.alpha < 1.0f) {
        ShortenPathTo(measuredLength * looks.alpha);
    }
    m_lineRenderer->SetPoints(m_visualPath);
    m_lineRenderer->SetColor(m_baseColor.WithAlpha(looks.alpha));
    m_lineRenderer->width = m_width;
    UpdateMaterial(measuredLength);
}

void RopeVisual::CollectJoints() {
    m_jointPoints.clear();
    // The point of a body that was eaten or broken stays where that happened, and must not hold the line there.
    if (looks.firstPoint && looks.firstPoint->Valid()) {
        m_jointPoints.push_back(looks.firstPoint->position);
    }
    for (const auto& point : looks.ropePoints) {
        if (point->mass > 0.0f) {
            m_jointPoints.push_back(point->position);
        }
    }
    if (looks.lastPoint && looks.lastPoint->Valid()) {
        m_jointPoints.push_back(looks.lastPoint->position);
    }
    if (m_jointPoints.size() == 2) {
        m_jointPoints.insert(m_jointPoints.begin() + 1, (m_jointPoints[0] + m_jointPoints[1]) * 0.5f);
    }
}

void RopeVisual::SamplePath() {
    const int middlePoints = looks.isAccurate ? kAccurateMiddlePoints : m_controlMiddlePointsCount;
    if (middlePoints > 0) {
        CatMullRomPath::CalculateAdditiveNoAlloc(m_jointPoints, m_pointsBuffer, middlePoints);
        std::swap(m_jointPoints, m_pointsBuffer);
    }
    BezierPath::CalculateNoAlloc(m_jointPoints, m_visualPath,
                                 looks.isAccurate ? kAccurateBezierPoints : m_bezierPointsCount);
}

void RopeVisual::ShortenPathTo(float length) {
    // Walks the measured stretches only; the line ends on the one where the length runs out.
    for (std::size_t i = 1; i + 1 < m_visualPath.size(); ++i) {
        const float segment = Distance(m_visualPath[i - 1], m_visualPath[i]);
        if (segment >= length) {
            m_visualPath[i] = MoveTowards(m_visualPath[i - 1], m_visualPath[i], length);
            m_visualPath.resize(i + 1);
            return;
        }
        length -= segment;
    }
}

void RopeVisual::UpdateMaterial(float measuredLength) {
    Material& material = m_lineRenderer->material;
    const float rest = looks.physicalLength;
    const float stretch = rest > 0.0f && measuredLength > 0.0f ? measuredLength / rest : 1.0f;
    const float tileLength = stretch * kTileHeight * material.texture->size.x / material.texture->size.y;
    // The pattern is fixed to the far end, so that it runs into whatever winds the rope in.
    material.textureScale.x = 1.0f / tileLength;
    material.textureOffset.x = -measuredLength / tileLength;
    material.SetFloat("_Stretch", InverseLerp(m_minVisibleStretch, m_maxVisibleStretch, stretch));
}

}  // namespace Tandwick
