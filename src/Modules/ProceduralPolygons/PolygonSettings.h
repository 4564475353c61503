#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Data/Fields.h"

namespace Tandwick {

/// Where a line lies relative to the edge it belongs to.
enum class OutlinePosition { Outside, Inside, Center };
BOOST_DESCRIBE_ENUM(OutlinePosition, Outside, Inside, Center)

/// A band along an edge.
struct LineWidth {
    float width = 0.0f;
    OutlinePosition position = OutlinePosition::Center;

    // Distances from the edge, positive outward.
    float centre() const;
    float inner() const { return centre() - width / 2; }
    float outer() const { return centre() + width / 2; }

    void Validate() { width = std::max(width, 0.0f); }
    bool operator==(const LineWidth&) const = default;

    RECORD(LineWidth, (width, position))
};

/// The fill of a polygon. Its colour is multiplied by those of the corners.
struct BodySettings {
    bool hasBody = true;
    Color color;
    LineWidth antialiasing{1.0f, OutlinePosition::Outside};

    void Validate() { antialiasing.Validate(); }
    bool operator==(const BodySettings&) const = default;

    RECORD(BodySettings, (hasBody, color, antialiasing))
};

/// How a texture repeats along a stroke: u runs around the polygon and v across the stroke.
struct StrokeTilingSettings {
    bool hasTiling = false;
    Vec2 scale{1.0f};
    Vec2 offset{0.0f};
    /// A quarter turn, which applies without tiling too.
    bool rotated = false;

    bool operator==(const StrokeTilingSettings&) const = default;

    RECORD(StrokeTilingSettings, (hasTiling, scale, offset, rotated))
};

/// The line around a polygon.
struct StrokeSettings {
    bool hasStroke = true;
    LineWidth stroke{3.0f, OutlinePosition::Inside};
    Color color = Color::Black();
    LineWidth antialiasing{1.0f, OutlinePosition::Center};
    StrokeTilingSettings tiling;

    void Validate();
    bool operator==(const StrokeSettings&) const = default;

    RECORD(StrokeSettings, (hasStroke, stroke, color, antialiasing, tiling))
};

/// A polygon's outline, grown by `width` and moved by `offset` towards `angle`.
struct ShadowSettings {
    bool hasShadow = false;
    float width = 5.0f;
    float offset = 5.0f;
    float angle = 0.0f;
    Color color = Color::Black();
    LineWidth antialiasing{1.0f, OutlinePosition::Outside};

    void Validate();
    bool operator==(const ShadowSettings&) const = default;

    RECORD(ShadowSettings, (hasShadow, width, offset, angle, color, antialiasing))
};

/// How finely rounded corners are divided.
struct VerticesSettings {
    float unitsPerVertexInRounds = 10.0f;
    int maxVerticesInRound = 32;

    void Validate();
    bool operator==(const VerticesSettings&) const = default;

    RECORD(VerticesSettings, (unitsPerVertexInRounds, maxVerticesInRound))
};

}  // namespace Tandwick
