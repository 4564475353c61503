/*
 * Turns a laid-out text into textured rectangles and hands them to a draw list. The constructor
 * runs one pass per layer over the placed glyphs, from back to front, and the passes append to one
 * shared list of parts, so their order is the order of drawing. A part gathers consecutive
 * rectangles of one texture. Letters are drawn with a shared glyph material and carry their widths
 * in their vertices; pictures go without a material.
 */
#include "Engine/Text/TextMesh.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Resources.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/DistanceField.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextMaterial.h"

namespace Tandwick {
namespace {

// Built on first use and kept from then on, so the pointer that Draw hands out stays valid.
const Material& GlyphMaterial() {
    static const Material material = [] {
        Material glyphs;
        glyphs.shader = "Text";
        return glyphs;
    }();
    return material;
}

// After a DataError the text goes on with a default material, whose clear outline and shadow leave
// just the letters.
TextMaterial LoadMaterial(const std::string& name) {
    try {
        return *Resources::Load<TextMaterial>(name);
    } catch (const DataError& error) {
        Log::Error("A text asks for a material that does not load: {}", error.what());
        return {};
    }
}

/// One pass over a letter. Lengths are in ems.
struct Layer {
    Color color;
    // How far the edge of the letter moves outwards.
    float growth = 0.0f;
    float softness = 0.0f;
    Vec2 offset{};
};

}  // namespace

class TextMesh::Builder {
public:
    Builder(std::vector<Part>& parts, const ShapedText& text, const TextLayout& layout, Color color,
            const TextMaterial& material)
        : m_parts(parts), m_text(text), m_layout(layout), m_color(color) {
        // AddLetters finds a material by the glyph's run index, so there must be one for each run,
        // in the same order. A run's own material replaces the given one as a whole, not field by
        // field.
        for (const RichText::Run& run : text.text.runs) {
            m_runMaterials.push_back(run.style.material.empty() ? material : LoadMaterial(run.style.material));
        }
    }

    void AddShadows() {
        AddLetters([](const RichText::Style&, const TextMaterial& look) {
            // The shadow grows by the outline's width too, so it is as wide as the outlined
            // letter.
            return Layer{look.shadowColor, look.outlineWidth, look.shadowSoftness, look.shadowOffset};
        });
    }

    void AddOutlines() {
        AddLetters([](const RichText::Style&, const TextMaterial& look) {
            return Layer{look.outlineColor, look.outlineWidth};
        });
    }

    void AddFaces() {
        AddLetters(
            [this](const RichText::Style& style, const TextMaterial&) { return Layer{style.color.value_or(m_color)}; });
    }

    void AddPictures() {
        for (const auto& [glyph, position] : m_layout.glyphs) {
            if (const Sprite* sprite = glyph.sprite.get()) {
                // The glyph's size becomes the picture's height, and the width keeps the
                // proportions: a sprite of 64 by 32 at size 20 is drawn 40 by 20.
                const Rect rect = Rect::FromCorner(position + glyph.offset, sprite->size * glyph.size / sprite->size.y);
                // Without a colour of its own in the style a picture is tinted white, not with the
                // text's colour.
                const Color tint = m_text.StyleOf(glyph).color.value_or(Color::White());
                MeshFor(sprite->texture.get(), true).AddRect(rect, sprite->uv, tint);
            }
        }
    }

private:
    void AddLetters(const auto& layerOf) {
        for (const TextLayout::PlacedGlyph& placed : m_layout.glyphs) {
            const RichText::Style& style = m_text.StyleOf(placed.glyph);
            Layer layer = layerOf(style, m_runMaterials[placed.glyph.run]);
            // Bold is added in all three letter passes, so outline and shadow keep their distance
            // from a bold face.
            layer.growth += style.bold ? ShapedText::kBoldEms : 0.0f;
            if (placed.glyph.font && layer.color.a > 0.0f) {
                AddLetter(placed, layer);
            }
        }
    }

    void AddLetter(const TextLayout::PlacedGlyph& placed, const Layer& layer) {
        const ShapedText::Glyph& glyph = placed.glyph;
        const GlyphAtlas::Entry& entry = Runtime::Get<GlyphAtlas>().Get(*glyph.font, glyph.id);
        if (!entry.texture) {
            return;
        }
        const Vec2 origin = placed.position + glyph.offset + layer.offset * glyph.size;
        Mesh& mesh = MeshFor(entry.texture, false);
        mesh.AddRect({origin + entry.bounds.min * glyph.size, origin + entry.bounds.max * glyph.size}, entry.uv,
                     layer.color);
        // The shader works in the field's own units, in which the whole range from outside to inside is 1.
        const Vec4 data = Vec4(layer.growth, layer.softness, 1.0f / DistanceField::kPixelsPerEm, 0.0f) /
                          (2.0f * DistanceField::kReachEms);
        // The last four vertices are those of the rectangle just added; earlier letters in the
        // mesh keep their own data.
        std::for_each(mesh.vertices.end() - 4, mesh.vertices.end(), [data](Vertex& vertex) { vertex.data = data; });
    }

    // Compares with the last part alone: adding to an earlier part of the same texture would draw
    // the rectangle beneath what came in between. The reference holds until the next call, which
    // may grow the vector.
    Mesh& MeshFor(const Texture* texture, bool isPicture) {
        if (m_parts.empty() || m_parts.back().texture != texture) {
            m_parts.push_back({texture, isPicture});
        }
        return m_parts.back().mesh;
    }

    std::vector<Part>& m_parts;
    const ShapedText& m_text;
    const TextLayout& m_layout;
    Color m_color;
    std::vector<TextMaterial> m_runMaterials;
};

TextMesh::TextMesh(const ShapedText& text, const TextLayout& layout, Color color, const TextMaterial& material) {
    Builder builder(m_parts, text, layout, color, material);
    builder.AddShadows();
    builder.AddOutlines();
    builder.AddFaces();
    builder.AddPictures();
}

void TextMesh::Draw(DrawList& list) const {
    for (const Part& part : m_parts) {
        list.Add(part.mesh, {part.texture, part.isPicture ? nullptr : &GlyphMaterial()});
    }
}

}  // namespace Tandwick
