#pragma once

#include <span>
#include <vector>

#include "Modules/ProceduralPolygons/PolygonSettings.h"

/// Turns the corners of a convex polygon into its outline, with arcs in place of the rounded corners.
namespace Tandwick::ShapeGenerator {

/// A corner, anchored in the rectangle of a UI element.
struct Corner {
    Vec2 offset{0.0f};
    /// A fraction of the rectangle, from its bottom left.
    Vec2 anchor{0.0f};
    /// How far from the corner its arc starts.
    float value = 0.0f;
    /// Makes `value` a fraction of the largest possible rounding.
    bool isPercentValue = false;
    Color color;

    /// Corners that measure their rounding differently blend without any.
    static Corner Lerp(const Corner& a, const Corner& b, float t);

    // Positions count from the rectangle's centre.
    Vec2 GetPosition(Vec2 rectSize) const { return offset + rectSize * (anchor - 0.5f); }
    void SetPosition(Vec2 rectSize, Vec2 position) { offset = position - rectSize * (anchor - 0.5f); }

    bool operator==(const Corner&) const = default;

    RECORD(Corner, (offset, anchor, value, isPercentValue, color))
};

/// A point of the outline.
struct Vertex {
    Vec2 position{0.0f};
    /// Points outward.
    Vec2 normal{0.0f};
    Vec2 uv{0.0f};
    /// 0 where the outline runs straight, 1 at a right angle.
    float deviationRatio = 0.0f;
    Color color;
};

/// Convex means clockwise.
enum class ConvexStatus { NonConvex, Convex, ReversedConvex };

float CrossProductLength(Vec2 a, Vec2 b, Vec2 c);
ConvexStatus CheckPolygonIsConvex(std::span<const Vec2> positions);
ConvexStatus CheckPolygonIsConvex(std::span<const Corner> corners, Vec2 rectSize);

/// Replaces `vertices` with the outline, which is empty for a polygon that is not convex. Counter-clockwise corners
/// throw std::invalid_argument. With `tiledUv`, u runs from 0 to 1 around the outline and the first vertex is repeated.
void CalculateShape(std::vector<Vertex>& vertices, std::span<const Corner> corners, Vec2 size, bool tiledUv,
                    const VerticesSettings& rounds);

/// The length of the closed outline.
float GetLength(std::span<const Vertex> vertices);

}  // namespace Tandwick::ShapeGenerator
