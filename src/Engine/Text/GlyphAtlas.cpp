/*
 * Looks glyphs up by font and id and, on a miss, writes the glyph's distance field to the last
 * page at a cursor that moves right and then up. MakeRoom has to run before that write, since it
 * makes the first page and moves the cursor to where the field fits.
 */
#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Graphics/Texture.h"
#include "Engine/Text/DistanceField.h"

namespace Tandwick {
namespace {

constexpr int kPageSize = 2048;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font& font, Font::GlyphId glyph) {
    const auto [entry, isNew] = m_entries.try_emplace({&font, glyph});
    if (isNew) {
        entry->second = Add(font, glyph);
    }
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font& font, Font::GlyphId glyph) {
    const DistanceField field = DistanceField::FromOutline(font.Outline(glyph));
    // The empty entry is stored as well, so a blank glyph's outline is not processed again.
    if (field.pixels.empty()) {
        return {};
    }
    MakeRoom(field.width, field.height);
    const Rect uv = m_pages.back()->Write(m_x, m_rowBottom, field.width, field.height, field.pixels);
    m_x += field.width;
    m_rowTop = std::max(m_rowTop, m_rowBottom + field.height);
    const Vec2 size = Vec2(field.width, field.height) / DistanceField::kPixelsPerEm;
    return {m_pages.back().get(), uv, Rect::FromCorner(field.origin, size)};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    // With the cursor at 2000, a field 60 wide starts a new row, above the tallest field of the
    // old one.
    if (m_x + width > kPageSize) {
        m_x = 0;
        m_rowBottom = m_rowTop;
    }
    if (m_pages.empty() || m_rowBottom + height > kPageSize) {
        m_pages.push_back(
            std::make_shared<Texture>(kPageSize, kPageSize, Texture::Settings{.format = Texture::Format::Alpha}));
        m_x = m_rowBottom = m_rowTop = 0;
    }
}

}  // namespace Tandwick
