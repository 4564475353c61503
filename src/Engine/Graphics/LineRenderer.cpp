/*
 * Rebuilds the line's mesh at each draw, in the object's space or in the world's, and adds it to
 * the list.
 */
#include "Engine/Graphics/LineRenderer.h"

#include "Engine/Graphics/DrawList.h"

namespace Tandwick {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::SetPoints(std::span<const Vec2> flatPoints) {
    points.clear();
    for (const Vec2& point : flatPoints) {
        points.emplace_back(point, 0);
    }
}

void LineRenderer::Draw(DrawList& list) {
    if (points.empty()) {
        return;
    }
    std::vector<Vec3> placed = points;
    // Equal flags mean that the points are not in the space the stroke is built in: world points
    // go to the object's space for a stroke that scales, local ones to the world.
    if (useWorldSpace == scalesWithObject) {
        const Mat4 toStrokeSpace = useWorldSpace ? Object().WorldToLocal() : Object().LocalToWorld();
        for (Vec3& point : placed) {
            point = toStrokeSpace * Vec4(point, 1);
        }
    }
    if (!scalesWithObject) {
        list.SetTransform(Mat4(1));
    }
    m_mesh.Clear();
    AddTo(m_mesh, placed, list.PixelSizeAt(placed.front()));
    list.Add(m_mesh, {.material = &material});
}

}  // namespace Tandwick
