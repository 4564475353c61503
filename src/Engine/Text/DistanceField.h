#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Text/Font.h"

namespace Tandwick {

/// A glyph as distances to its contour, from which a shader draws it crisp at any size, thickened or blurred.
struct DistanceField {
    static constexpr float kPixelsPerEm = 64.0f;
    /// How far from the contour distances are kept; an outline with its softness can be no wider.
    static constexpr float kReachEms = 14.0f / kPixelsPerEm;

    /// Empty for a glyph without contours.
    static DistanceField FromOutline(std::span<const Font::Edge> outline);

    int width = 0;
    int height = 0;
    Vec2 origin{};  ///< The lower left corner, in ems from the glyph's own origin.
    /// Top row first: 0 is far outside, the middle value lies on the contour and 255 is far inside.
    std::vector<std::uint8_t> pixels;
};

}  // namespace Tandwick
