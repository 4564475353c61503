/*
 * Tests screen points against a graphic's rectangle and hands its freshly filled mesh to a draw
 * list.
 */
#include "Engine/Ui/Graphic.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Ui/ScreenSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(TouchArea);

bool Graphic::IsHitAt(Vec2 screenPoint) const {
    if (!raycastTarget) {
        return false;
    }
    const std::optional<Vec2> point = ScreenToLocal(Object(), screenPoint);
    // A screen point with no local counterpart misses. The margin is in the object's own units,
    // not in pixels.
    return point && LocalRect().Expanded(raycastMargin).Contains(*point);
}

void Graphic::Draw(DrawList& list) {
    // Shared by all graphics, so that drawing allocates nothing.
    static Mesh mesh;
    mesh.Clear();
    FillMesh(mesh);
    if (!mesh.IsEmpty()) {
        list.Add(mesh, {MainTexture(), material.Get().get()});
    }
}

}  // namespace Tandwick
