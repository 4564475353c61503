#pragma once

#include <vector>

#include "Engine/Core/Rect.h"
#include "Engine/Text/ShapedText.h"

namespace Tandwick {

/// A shaped text broken into lines, fitted to a box and aligned in it. A box without width or height sets no limit
/// there.
struct TextLayout {
    struct PlacedGlyph {
        /// Scaled to the size at which the text is shown.
        ShapedText::Glyph glyph;
        /// On the baseline, before the glyph's own offset.
        Vec2 position{};
    };

    TextLayout() = default;
    TextLayout(const ShapedText& text, const Rect& box);

    /// The room that the text takes at its full size, wrapped to `width` unless that is zero.
    static Vec2 Measure(const ShapedText& text, float width = 0.0f);

    /// A line-high rectangle without width, standing before a character or, for any larger index, after the last.
    Rect CaretBefore(std::size_t character) const;

    std::vector<PlacedGlyph> glyphs;
    /// Around all lines.
    Rect bounds;
    int lineCount = 0;
    /// The font size after shrinking.
    float fontSize = 0.0f;
    /// Whether the text sticks out of the box or has a word split to stay in it. One cut off with dots does not.
    bool overflows = false;
};

}  // namespace Tandwick
