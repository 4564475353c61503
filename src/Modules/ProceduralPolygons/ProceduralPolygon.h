#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Ui/Graphic.h"
#include "Modules/ProceduralPolygons/MeshGenerator.h"

namespace Tandwick {

/// A convex polygon with rounded corners, a stroke, a shadow and soft edges, drawn from generated geometry.
/// Its colours come from its settings and corners; the graphic's own colour only tints the whole.
class ProceduralPolygon final : public Graphic {
public:
    using Corners = std::vector<ShapeGenerator::Corner>;

    ProceduralPolygon() { raycastTarget = false; }

    /// The element's rectangle, without rounding.
    static Corners defaultCorners();

    const BodySettings& GetBodySettings() const { return m_body; }
    const StrokeSettings& GetStrokeSettings() const { return m_stroke; }
    const ShadowSettings& GetShadowSettings() const { return m_shadow; }
    const VerticesSettings& GetVerticesSettings() const { return m_vertices; }

    // These raise a negative width to zero.
    void SetBodySettings(const BodySettings& settings);
    void SetStrokeSettings(const StrokeSettings& settings);
    void SetShadowSettings(const ShadowSettings& settings);
    void SetVerticesSettings(const VerticesSettings& settings);

    /// Texture coordinates address its whole texture, so it should not share one.
    const Asset<Sprite>& GetSourceImage() const { return m_sourceImage; }
    void SetSourceImage(Asset<Sprite> sprite) { m_sourceImage = std::move(sprite); }

    /// Clockwise.
    const Corners& corners() const { return m_corners; }
    void SetCorners(Corners corners);

    void FillMesh(Mesh& mesh) override;
    void Validate() const override;

private:
    void OnDisable() override;
    void OnFieldsChanged() override { ValidateParameters(); }
    const Texture* MainTexture() const override { return m_sourceImage ? m_sourceImage->texture.get() : nullptr; }

    void ValidateParameters();
    void MarkDirty() { m_builtSize.reset(); }
    void Rebuild(Vec2 size);

    BodySettings m_body;
    StrokeSettings m_stroke;
    ShadowSettings m_shadow;
    VerticesSettings m_vertices;
    Asset<Sprite> m_sourceImage;
    Corners m_corners = defaultCorners();

    std::shared_ptr<const Mesh> m_mesh;
    /// The size that the mesh is for; none when a setting has changed since.
    std::optional<Vec2> m_builtSize;

    COMPONENT(ProceduralPolygon, Graphic, (m_body, m_stroke, m_shadow, m_vertices, m_sourceImage, m_corners))
};

}  // namespace Tandwick
