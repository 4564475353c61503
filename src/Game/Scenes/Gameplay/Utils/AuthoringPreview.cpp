/*
 * Builds outlines as lists of points and draws such lists as dotted lines, so the result of either
 * outline function can go straight into DrawDottedLine.
 */
#include "Game/Scenes/Gameplay/Utils/AuthoringPreview.h"

#include "Engine/Core/Math.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Scene/Template.h"

namespace Tandwick::AuthoringPreview {
namespace {

constexpr float kDotsPerUnit = 1.6f;
constexpr int kCircleSegments = 48;

}  // namespace

LineRenderer& DrawDottedLine(SceneObject& parent, std::span<const Vec2> points) {
    LineRenderer& line = Template<LineRenderer>("Elements/Parts/PathPreview").Instantiate(parent);
    float length = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        line.points.emplace_back(points[i], 0.0f);
        length += i > 0 ? Distance(points[i - 1], points[i]) : 0.0f;
    }
    // The repeat count grows with the length, which keeps the dots equally dense on short and long
    // lines: a length of 10 gives 16 repeats.
    line.material.SetFloat("_Rep", length * kDotsPerUnit);
    return line;
}

std::vector<Vec2> BoxOutline(Vec2 center, Vec2 size, float angle) {
    std::vector<Vec2> corners;
    // The corners are signs, scaled by half the size: for a size of (4, 2), (1, -1) becomes (2,
    // -1) before the turn. The first is repeated to close the box.
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)}) {
        corners.push_back(center + Rotated(corner * size * 0.5f, angle));
    }
    return corners;
}

std::vector<Vec2> CircleOutline(Vec2 center, float radius) {
    std::vector<Vec2> points;
    // Runs to 48 inclusive, giving 49 points 7.5 degrees apart. The remainder turns the last index
    // into 0, so the end matches the start exactly, without rounding.
    for (int i = 0; i <= kCircleSegments; ++i) {
        points.push_back(center +
                         Direction(360.0f * static_cast<float>(i % kCircleSegments) / kCircleSegments) * radius);
    }
    return points;
}

}  // namespace Tandwick::AuthoringPreview
