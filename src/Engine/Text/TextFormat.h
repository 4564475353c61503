#pragma once

#include "Engine/Data/Fields.h"

namespace Tandwick {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// How a text is set in its box.
struct TextFormat {
    /// The height of an em.
    float fontSize = 48.0f;
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;
    /// Off for texts from outside, whose tags must be shown and not obeyed.
    bool richText = true;
    bool wrap = true;
    /// Makes a text smaller until it fits. A single line is never shrunk for the box's height.
    bool shrinkToFit = true;
    /// Where shrinking stops; zero stands for half the font size.
    float minFontSize = 0.0f;
    /// Cuts what still does not fit and ends it with dots.
    bool ellipsis = false;
    /// Multiplies the distance between lines.
    float lineSpacing = 1.0f;
    /// Added after every letter, in ems.
    float letterSpacing = 0.0f;

    bool operator==(const TextFormat&) const = default;

    RECORD(TextFormat,
           (fontSize, alignment, bold, richText, wrap, shrinkToFit, minFontSize, ellipsis, lineSpacing, letterSpacing))
};

}  // namespace Tandwick
