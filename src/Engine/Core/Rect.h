/*
 * Describes a rectangle by two corners and derives its size, centre and tests from them. Nothing
 * forces min below max: an inverted rectangle counts as empty, and Overlaps relies on that.
 */
#pragma once

#include "Engine/Core/Math.h"

namespace Tandwick {

/// An axis-aligned rectangle from its bottom-left to its top-right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    static Rect FromCorner(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// The point at fractions of the width and height.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }

    // The right and top edges lie outside, so a point on the edge between two adjoining rectangles
    // belongs to one of them.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& o) const { return !Intersection(o).IsEmpty(); }
    // Rectangles that are apart give an inverted result: spans 0 to 2 and 5 to 7 give min 5 and
    // max 2, which IsEmpty reports.
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
    Rect Expanded(Vec2 margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace Tandwick
