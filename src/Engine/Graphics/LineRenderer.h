#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Stroke.h"

namespace Tandwick {

/// Draws a smooth-edged line through some points, with its material's texture.
class LineRenderer final : public Renderer, public Stroke {
public:
    std::vector<Vec3> points;
    /// Otherwise the points are in the object's space.
    bool useWorldSpace = false;
    /// Whether the width and the tiling follow the object's scale, instead of being in world units.
    bool scalesWithObject = false;
    Material material;

    void SetPoints(std::span<const Vec2> flatPoints);
    void SetColor(Color value) { color = Gradient(value, value); }

    void Draw(DrawList& list) override;

private:
    Mesh m_mesh;

    COMPONENT(LineRenderer, Renderer,
              (points, useWorldSpace, scalesWithObject, width, widthCurve, color, textureMode, roundCaps, loop,
               material))
};

}  // namespace Tandwick
