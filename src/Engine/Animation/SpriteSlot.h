#pragma once

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Ui/Graphic.h"

namespace Tandwick {

/// One picture of a skeleton, with its pivot on the object and an art pixel to a unit. It needs no rectangle. A canvas
/// draws it like any graphic; in the world a SkeletonRenderer does.
class SpriteSlot final : public Graphic {
public:
    SpriteSlot() { raycastTarget = false; }

    Asset<Sprite> sprite;

    /// What a skin shows in place of `sprite`, which may be nothing at all.
    void SetSkinSprite(std::optional<Asset<Sprite>> skinSprite) { m_skinSprite = std::move(skinSprite); }
    const Asset<Sprite>& ShownSprite() const { return m_skinSprite ? *m_skinSprite : sprite; }

    void FillMesh(Mesh& mesh) override;

private:
    void OnCreate() override {}
    const Texture* MainTexture() const override { return ShownSprite() ? ShownSprite()->texture.get() : nullptr; }

    std::optional<Asset<Sprite>> m_skinSprite;

    COMPONENT(SpriteSlot, Graphic, (sprite))
};

/// Draws the slots of its object's tree in the world, in the order of the tree and sorted as one picture.
class SkeletonRenderer final : public Renderer {
public:
    /// Multiplies the colours of all slots.
    Color color;

    void Draw(DrawList& list) override;

    COMPONENT(SkeletonRenderer, Renderer, (color))
};

}  // namespace Tandwick
