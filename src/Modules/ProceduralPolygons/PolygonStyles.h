#pragma once

#include <vector>

#include "Engine/Data/Asset.h"
#include "Modules/ProceduralPolygons/PolygonSettings.h"

// Looks that many polygons can share. Each is a config that says its "type".

namespace Tandwick {

class ProceduralPolygon;

/// The fill.
struct BodyStyle {
    void ApplyTo(ProceduralPolygon& polygon) const;

    BodySettings body;

    RECORD(BodyStyle, (body))
};

/// The line around.
struct StrokeStyle {
    void ApplyTo(ProceduralPolygon& polygon) const;

    StrokeSettings stroke;

    RECORD(StrokeStyle, (stroke))
};

/// The drop shadow.
struct ShadowStyle {
    void ApplyTo(ProceduralPolygon& polygon) const;

    ShadowSettings shadow;

    RECORD(ShadowStyle, (shadow))
};

/// A colour for each corner. Too few throw std::out_of_range and change nothing.
struct CornersStyle {
    void ApplyTo(ProceduralPolygon& polygon) const;

    std::vector<Color> cornersColors;

    RECORD(CornersStyle, (cornersColors))
};

/// A rounding for each corner. Too few throw std::out_of_range and change nothing.
struct RoundingStyle {
    struct CornerRounding {
        bool isPercentage = false;
        float value = 0.0f;

        RECORD(CornerRounding, (isPercentage, value))
    };

    void ApplyTo(ProceduralPolygon& polygon) const;

    std::vector<CornerRounding> cornersRoundings;

    RECORD(RoundingStyle, (cornersRoundings))
};

/// Every style but the rounding.
struct ProceduralPolygonStyle {
    void ApplyTo(ProceduralPolygon& polygon) const;
    void Validate() const;

    Asset<BodyStyle> bodyStyle;
    Asset<StrokeStyle> strokeStyle;
    Asset<ShadowStyle> shadowStyle;
    Asset<CornersStyle> cornersStyle;

    RECORD(ProceduralPolygonStyle, (bodyStyle, strokeStyle, shadowStyle, cornersStyle))
};

}  // namespace Tandwick
