#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Text/Font.h"
#include "Engine/Text/RichText.h"
#include "Engine/Text/TextFormat.h"

namespace Tandwick {

struct Sprite;

/// A text as one long row of glyphs and pictures, at its full font size. It does not depend on the box.
struct ShapedText {
    /// How much a bold letter grows on every side.
    static constexpr float kBoldEms = 0.016f;

    struct Glyph {
        /// Null for a picture, and for a character that shows nothing.
        const Font* font = nullptr;
        Font::GlyphId id = 0;
        std::shared_ptr<const Sprite> sprite;
        std::size_t character = 0;  ///< Index into the characters of `text`.
        std::size_t run = 0;        ///< Index into the runs of `text`.
        /// The size of the font's em, or the picture's height.
        float size = 0.0f;
        float advance = 0.0f;
        Vec2 offset{};
        bool mayStartLine = false;
        bool endsLine = false;
        bool isBlank = false;
    };

    ShapedText() = default;
    ShapedText(std::string_view markup, const TextFormat& format);

    const RichText::Style& StyleOf(const Glyph& glyph) const { return text.runs[glyph.run].style; }
    /// The dots that end a text cut off after `last`, in its style.
    Glyph EllipsisAfter(const Glyph& last) const;

    TextFormat format;
    RichText text;
    std::vector<Glyph> glyphs;
};

}  // namespace Tandwick
