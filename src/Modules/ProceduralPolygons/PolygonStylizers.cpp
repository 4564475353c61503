/*
 * Registers the polygon stylizers as components, one instantiation of the same template for each
 * style type.
 */
#include "Modules/ProceduralPolygons/PolygonStylizers.h"

namespace Tandwick {

REGISTER_COMPONENT(BodyStylizer);
REGISTER_COMPONENT(StrokeStylizer);
REGISTER_COMPONENT(ShadowStylizer);
REGISTER_COMPONENT(CornersStylizer);
REGISTER_COMPONENT(RoundingStylizer);
REGISTER_COMPONENT(ProceduralPolygonStylizer);

}  // namespace Tandwick
