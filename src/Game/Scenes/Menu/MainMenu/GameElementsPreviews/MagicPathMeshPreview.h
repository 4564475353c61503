#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Ui/Graphic.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/SoftStrip.h"

namespace Tandwick {

class Spline;

/// The band of a magic path in a miniature. It fades in at both ends.
class MagicPathMeshPreview final : public Graphic {
public:
    Asset<Sprite> texture;

    /// `width` is from the curve to each edge.
    void Init(const Spline& spline, float width);
    /// What it is drawn with while it is not animated.
    Material InitialMaterial() const;
    void SetAnimated(bool value, std::shared_ptr<Material> animatedMaterial);

    void FillMesh(Mesh& mesh) override { AddSoftStrip(mesh, m_sections, color); }

private:
    const Texture* MainTexture() const override { return texture ? texture->texture.get() : nullptr; }

    /// The share of the width that is soft edge.
    float m_antialiasing = 0.2f;
    /// Cross-sections, two or more.
    int m_verticesCount = 20;

    std::vector<SoftStripSection> m_sections;
    Asset<Material> m_idleMaterial;
    bool m_animated = false;

    COMPONENT(MagicPathMeshPreview, Graphic, (m_antialiasing, m_verticesCount, texture))
};

}  // namespace Tandwick
