/*
 * Builds a rope's mesh from two ends and a length. Init stores them and computes the points at
 * once. FillMesh then lays a four-vertex section across each point and hands the sections to
 * AddSoftStrip.
 */
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/RopePreview.h"

#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeOperations.h"

namespace Tandwick {

REGISTER_COMPONENT(RopePreview);

namespace {

constexpr float kLinkSize = 10.0f;
/// A square texture repeats after this many units.
constexpr float kSquareRepeat = 15.0f;

}  // namespace

void RopePreview::Init(Vec2 from, Vec2 to, float length) {
    m_from = from;
    m_to = to;
    m_length = length;
    CalculatePoints();
}

void RopePreview::CalculatePoints() {
    m_points = m_length > 0.0f ? RopeOperations::InitialRopePoints(m_from, m_to, kLinkSize, m_length).points
                               : std::vector{m_from, m_to};
}

// Averages the normals of the segments before and after the point, so neighbouring quads share an
// edge at a bend. An end point uses its one segment twice. Needs two points, or size() - 2 wraps
// around.
Vec2 RopePreview::NormalAt(size_t point) const {
    const auto normalAfter = [this](size_t i) { return Normalized(Perpendicular(m_points[i + 1] - m_points[i])); };
    return (normalAfter(point == 0 ? 0 : point - 1) + normalAfter(std::min(point, m_points.size() - 2))) * 0.5f;
}

void RopePreview::FillMesh(Mesh& mesh) {
    // The points are not among the COMPONENT fields, so they may have to be computed from the ends
    // and length here.
    if (m_points.size() < 2) {
        CalculatePoints();
    }
    if (m_points.size() < 2) {
        return;
    }
    const float half = m_width * 0.5f;
    const float outer = half + m_gradientWidth;
    // With half 4 and gradient 1, outer is 5 and edge 0.1.
    const float edge = m_gradientWidth / outer * 0.5f;
    const float repeat = kSquareRepeat * (texture ? texture->size.x / texture->size.y : 1.0f);
    m_sections.clear();
    float u = 0.0f;
    for (size_t i = 0; i < m_points.size(); ++i) {
        const Vec2 point = m_points[i];
        const Vec2 normal = NormalAt(i);
        u += i > 0 ? Distance(point, m_points[i - 1]) / repeat : 0.0f;
        m_sections.push_back({.positions = {point + normal * outer, point + normal * half, point - normal * half,
                                            point - normal * outer},
                              .uvs = {{{u, 0.0f}, {u, edge}, {u, 1.0f - edge}, {u, 1.0f}}}});
    }
    AddSoftStrip(mesh, m_sections, color);
}

}  // namespace Tandwick
