/*
 * Submits a mesh together with its material for drawing, and rejects index lists that break its
 * triangles.
 */
#include "Engine/Graphics/MeshRenderer.h"

#include "Engine/Graphics/DrawList.h"

namespace Tandwick {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Draw(DrawList& list) {
    list.Add(mesh, {.material = &material});
}

void MeshRenderer::Validate() const {
    Renderer::Validate();
    // The emptiness test must come first: std::ranges::max has no defined result for an empty
    // range.
    if (mesh.indices.size() % 3 != 0 || (!mesh.IsEmpty() && std::ranges::max(mesh.indices) >= mesh.vertices.size())) {
        throw DataError("the mesh's indices must name three of its vertices for each triangle");
    }
}

}  // namespace Tandwick
