/*
 * Writes shared looks into a polygon through its public setters. The simple styles replace one
 * settings block whole, while the two per-corner styles copy the corners, change only their own
 * fields and hand the list back, so positions survive and colour and rounding can be applied in
 * either order. The composite style forwards to four others and dereferences them unchecked, so it
 * relies on Validate having passed.
 */
#include "Modules/ProceduralPolygons/PolygonStyles.h"

#include "Modules/ProceduralPolygons/ProceduralPolygon.h"

namespace Tandwick {

REGISTER_ASSET(BodyStyle);
REGISTER_ASSET(StrokeStyle);
REGISTER_ASSET(ShadowStyle);
REGISTER_ASSET(CornersStyle);
REGISTER_ASSET(RoundingStyle);
REGISTER_ASSET(ProceduralPolygonStyle);

void BodyStyle::ApplyTo(ProceduralPolygon& polygon) const {
    polygon.SetBodySettings(body);
}

void StrokeStyle::ApplyTo(ProceduralPolygon& polygon) const {
    polygon.SetStrokeSettings(stroke);
}

void ShadowStyle::ApplyTo(ProceduralPolygon& polygon) const {
    polygon.SetShadowSettings(shadow);
}

void CornersStyle::ApplyTo(ProceduralPolygon& polygon) const {
    ProceduralPolygon::Corners corners = polygon.corners();
    // The polygon's corner count drives the loop, so spare colours are ignored. Working on a copy
    // is what leaves the polygon whole when at() throws.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i].color = cornersColors.at(i);
    }
    polygon.SetCorners(std::move(corners));
}

void RoundingStyle::ApplyTo(ProceduralPolygon& polygon) const {
    ProceduralPolygon::Corners corners = polygon.corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i].isPercentValue = cornersRoundings.at(i).isPercentage;
        corners[i].value = cornersRoundings.at(i).value;
    }
    polygon.SetCorners(std::move(corners));
}

void ProceduralPolygonStyle::ApplyTo(ProceduralPolygon& polygon) const {
    bodyStyle->ApplyTo(polygon);
    strokeStyle->ApplyTo(polygon);
    shadowStyle->ApplyTo(polygon);
    // Runs last, so if it throws for want of colours the other three styles have already taken
    // effect.
    cornersStyle->ApplyTo(polygon);
}

void ProceduralPolygonStyle::Validate() const {
    if (!bodyStyle || !strokeStyle || !shadowStyle || !cornersStyle) {
        throw DataError("all four styles must be named");
    }
}

}  // namespace Tandwick
