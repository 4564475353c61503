#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/Renderer.h"

namespace Tandwick {

BOOST_DEFINE_ENUM_CLASS(SpriteDrawMode, Simple, Sliced, Tiled)

/// Draws a sprite with its pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    Asset<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// Of a sliced or tiled sprite, in local units.
    Vec2 size{1};
    Material material;

    /// What it covers in its object's space; empty without a sprite.
    Rect LocalBounds() const;

    void Draw(DrawList& list) override;

private:
    Rect UnflippedBounds() const;
    Vec2 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }

    Mesh m_mesh;

    COMPONENT(SpriteRenderer, Renderer, (sprite, color, flipX, flipY, drawMode, size, material))
};

}  // namespace Tandwick
