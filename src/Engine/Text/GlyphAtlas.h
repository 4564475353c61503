#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Rect.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Text/Font.h"

namespace Tandwick {

class Texture;

/// The distance fields of all glyphs drawn so far, packed in rows on as many textures as it takes.
class GlyphAtlas final : public System {
public:
    struct Entry {
        /// Null for a glyph that shows nothing.
        const Texture* texture = nullptr;
        Rect uv;
        /// What the field covers, in ems from the glyph's origin.
        Rect bounds;
    };

    /// Makes the field on first use.
    const Entry& Get(const Font& font, Font::GlyphId glyph);

private:
    Entry Add(const Font& font, Font::GlyphId glyph);
    void MakeRoom(int width, int height);

    std::map<std::pair<const Font*, Font::GlyphId>, Entry> m_entries;
    std::vector<std::shared_ptr<Texture>> m_pages;
    int m_x = 0;
    int m_rowBottom = 0;
    int m_rowTop = 0;
};

}  // namespace Tandwick
