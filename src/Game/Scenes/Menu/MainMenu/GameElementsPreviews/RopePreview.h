#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Ui/Graphic.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/SoftStrip.h"

namespace Tandwick {

/// The rope of a miniature: a textured strip that sags as the real one does.
class RopePreview final : public Graphic {
public:
    /// Repeats along the rope, so it needs a texture of its own.
    Asset<Sprite> texture;

    /// With a length of 0 or less it is straight.
    void Init(Vec2 from, Vec2 to, float length);
    void FillMesh(Mesh& mesh) override;

private:
    const Texture* MainTexture() const override { return texture ? texture->texture.get() : nullptr; }
    void CalculatePoints();
    Vec2 NormalAt(size_t point) const;

    /// Of the solid middle, and of each soft edge beside it.
    float m_width = 0.0f;
    float m_gradientWidth = 0.0f;
    Vec2 m_from{};
    Vec2 m_to{};
    float m_length = 0.0f;

    std::vector<Vec2> m_points;
    std::vector<SoftStripSection> m_sections;

    COMPONENT(RopePreview, Graphic, (m_width, m_gradientWidth, m_from, m_to, m_length, texture))
};

}  // namespace Tandwick
