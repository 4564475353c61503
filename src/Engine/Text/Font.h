#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Tandwick {

/// One installed typeface. All its measures are in ems, with y up.
class Font {
public:
    using GlyphId = std::uint32_t;

    /// A glyph chosen for a piece of text, with kerning and accent placement applied.
    struct Glyph {
        GlyphId id = 0;
        std::size_t character = 0;  ///< Index of the first character it stands for.
        float advance = 0.0f;
        Vec2 offset{};
    };

    /// A straight piece of a glyph's contour.
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    /// The boldest upright face of an installed family, or null. `scale` evens out families of different build.
    static std::unique_ptr<Font> Open(const std::string& family, float scale = 1.0f);
    /// Any installed font that has the character, or null.
    static std::unique_ptr<Font> OpenForCharacter(char32_t character);

    ~Font();

    const std::string& Family() const;
    float Scale() const;

    /// Whether every character that needs a glyph has one.
    bool Covers(std::u32string_view text) const;
    /// Whether the font has all letters of a language, given by a tag such as "tr" or "zh-TW".
    bool CoversLanguage(const std::string& languageTag) const;

    /// The glyphs of a text, from left to right.
    std::vector<Glyph> Shape(std::u32string_view text, const std::string& languageTag) const;
    /// The contours of a glyph, with curves flattened.
    std::vector<Edge> Outline(GlyphId glyph) const;

private:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);

    std::unique_ptr<Face> m_face;
};

}  // namespace Tandwick
