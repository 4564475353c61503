/*
 * Holds a polygon's settings and corners and turns them into a cached mesh when drawing asks for
 * it. Changing a setting or the corners only clears the built size; the next FillMesh sees the
 * mismatch and calls Rebuild. The cached mesh is centred on the origin and untinted, so moving or
 * tinting the element costs a copy and not a new build.
 */
#include "Modules/ProceduralPolygons/ProceduralPolygon.h"

namespace Tandwick {

REGISTER_COMPONENT(ProceduralPolygon);

ProceduralPolygon::Corners ProceduralPolygon::defaultCorners() {
    // Bottom left, top left, top right, bottom right: the clockwise order that CalculateShape
    // accepts.
    return {{.anchor = {0, 0}}, {.anchor = {0, 1}}, {.anchor = {1, 1}}, {.anchor = {1, 0}}};
}

void ProceduralPolygon::SetBodySettings(const BodySettings& settings) {
    m_body = settings;
    ValidateParameters();
}

void ProceduralPolygon::SetStrokeSettings(const StrokeSettings& settings) {
    m_stroke = settings;
    ValidateParameters();
}

void ProceduralPolygon::SetShadowSettings(const ShadowSettings& settings) {
    m_shadow = settings;
    ValidateParameters();
}

void ProceduralPolygon::SetVerticesSettings(const VerticesSettings& settings) {
    m_vertices = settings;
    ValidateParameters();
}

void ProceduralPolygon::SetCorners(Corners corners) {
    m_corners = std::move(corners);
    MarkDirty();
}

void ProceduralPolygon::FillMesh(Mesh& mesh) {
    const Rect rect = LocalRect();
    // An empty m_builtSize differs from any size, so a changed setting forces a rebuild just as a
    // resize does.
    if (rect.Size() != m_builtSize) {
        Rebuild(rect.Size());
    }
    if (!m_mesh) {
        return;
    }
    mesh = *m_mesh;
    for (Vertex& vertex : mesh.vertices) {
        vertex.position += Vec3(rect.Center(), 0.0f);
        vertex.color = vertex.color * color;
    }
}

void ProceduralPolygon::Validate() const {
    if (m_corners.size() < 3) {
        throw DataError("a polygon needs three corners at least");
    }
}

void ProceduralPolygon::OnDisable() {
    m_mesh.reset();
    // Without this the size would still match when the polygon is enabled again, and FillMesh
    // would find no mesh and draw nothing.
    MarkDirty();
}

void ProceduralPolygon::ValidateParameters() {
    m_body.Validate();
    m_stroke.Validate();
    m_shadow.Validate();
    m_vertices.Validate();
    MarkDirty();
}

void ProceduralPolygon::Rebuild(Vec2 size) {
    // Recorded before the attempt, so a shape that cannot be built is logged once and then left
    // alone until a setting or the size changes.
    m_builtSize = size;
    try {
        m_mesh = Runtime::Get<MeshGenerator>().AddMesh({m_body, m_stroke, m_shadow, m_vertices, m_corners, size});
    } catch (const std::invalid_argument& error) {
        m_mesh.reset();
        Log::Error("{}: {}", error.what(), Object().Path());
    }
}

}  // namespace Tandwick
