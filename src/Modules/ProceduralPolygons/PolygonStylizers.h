#pragma once

#include "Modules/ProceduralPolygons/PolygonStyles.h"
#include "Modules/ProceduralPolygons/ProceduralPolygon.h"
#include "Modules/Stylizer/AStylizer.h"

namespace Tandwick {

/// Applies a style to the polygon that data names, or else to the one on its own object.
template <class Style>
class PolygonStylizer final : public AStylizer<Style> {
private:
    void ApplyStyle() override {
        this->style()->ApplyTo(m_proceduralPolygon ? *m_proceduralPolygon
                                                   : *this->Object().template Get<ProceduralPolygon>());
    }

    Ref<ProceduralPolygon> m_proceduralPolygon;

    COMPONENT(PolygonStylizer, AStylizer<Style>, (m_proceduralPolygon))
};

using BodyStylizer = PolygonStylizer<BodyStyle>;
using StrokeStylizer = PolygonStylizer<StrokeStyle>;
using ShadowStylizer = PolygonStylizer<ShadowStyle>;
using CornersStylizer = PolygonStylizer<CornersStyle>;
using RoundingStylizer = PolygonStylizer<RoundingStyle>;
using ProceduralPolygonStylizer = PolygonStylizer<ProceduralPolygonStyle>;

}  // namespace Tandwick
