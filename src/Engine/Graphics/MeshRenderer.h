#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/Renderer.h"

namespace Tandwick {

/// Draws triangles that code or data gives it, with its material's texture.
class MeshRenderer final : public Renderer {
public:
    Mesh mesh;
    Material material;

    void Draw(DrawList& list) override;
    void Validate() const override;

    COMPONENT(MeshRenderer, Renderer, (mesh, material))
};

}  // namespace Tandwick
