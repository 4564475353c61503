/*
 * Builds a strip of triangles along the centre line of a path, fades its ends through vertex
 * colours, and stops or resumes its scrolling. Place has to come before Lay, which uses the stored
 * matrix to bring the path's points into this object's space. Lay starts from a cleared mesh, so
 * it can be called again whenever the path changes.
 */
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/SplineMeshVisual.h"

#include <glm/matrix.hpp>

#include "Engine/Graphics/MeshRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/PathGeometry.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(SplineMeshVisual);

constexpr std::string_view kSpeedParameter = "_Path_Speed";

}  // namespace

void SplineMeshVisual::Validate() const {
    // Lay divides by the count less one, and a single cross-section makes no triangles.
    if (m_verticesCount < 2) {
        throw DataError("verticesCount must be at least 2");
    }
}

void SplineMeshVisual::Place() {
    m_pathToLocal = glm::inverse(Object().Parent()->LocalToParent() * Object().LocalToParent());
}

void SplineMeshVisual::Lay(const PathGeometry& path) {
    const Mat4& toLocal = m_pathToLocal;
    Mesh& mesh = m_meshRenderer->mesh;
    mesh.Clear();
    for (int i = 0; i < m_verticesCount; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(m_verticesCount - 1);
        const auto [centre, tangent] = path.shortCentralSpline().Evaluate(t);
        const Vec3 toLeft(Perpendicular(Normalized(Vec2(tangent))) * path.PathWidth(t), 0.0f);
        // Dividing by the full width at the widest point keeps the texture's proportions there. A
        // length of 10 and a greatest half-width of 0.5 make v run from 0 to 10.
        const float v = t * path.length() / (2.0f * path.maxWidth());
        const Mesh::Index left = mesh.AddVertex({toLocal * Vec4(centre + toLeft, 1.0f), {0.0f, v}, {}});
        const Mesh::Index right = mesh.AddVertex({toLocal * Vec4(centre - toLeft, 1.0f), {1.0f, v}, {}});
        if (i > 0) {
            // Each cross-section adds a left and a right vertex, so an index less 2 is the same
            // side of the one before. The first has none to join to.
            mesh.AddTriangle(left - 2, left, right - 2);
            mesh.AddTriangle(right - 2, left, right);
        }
    }
    FadeEnds();
}

// Measures the distance to the nearer end in v, so the fade is as long as one texture repeat, or
// two without m_changeAlphaByLength. At v = 0.5 the alpha is 0.5 or 0.25. A strip shorter than
// both fades together does not reach full strength even in its middle.
void SplineMeshVisual::FadeEnds() {
    std::vector<Vertex>& vertices = m_meshRenderer->mesh.vertices;
    const float lastV = vertices.back().uv.y;
    for (Vertex& vertex : vertices) {
        const float fromEnd = std::min(vertex.uv.y, lastV - vertex.uv.y);
        const float strength = Clamp01(m_changeAlphaByLength ? fromEnd : fromEnd * 0.5f);
        const float shade = m_changeAlphaByLength ? 1.0f : strength;
        vertex.color = Color{shade, shade, shade, strength};
    }
}

void SplineMeshVisual::SetPaused(bool paused) {
    Material& material = m_meshRenderer->material;
    // A second pause in a row must not store the zero speed over the real one, and a resume
    // without a pause has nothing to put back.
    if (paused && !m_runningSpeed) {
        m_runningSpeed = material.GetVector(kSpeedParameter);
        material.SetVector(kSpeedParameter, {});
    } else if (!paused && m_runningSpeed) {
        material.SetVector(kSpeedParameter, *std::exchange(m_runningSpeed, std::nullopt));
    }
}

}  // namespace Tandwick
