/*
 * Works out where a line lies against its edge, and clamps settings to their lower limits.
 */
#include "Modules/ProceduralPolygons/PolygonSettings.h"

namespace Tandwick {

// A width of 3 gives 1.5 for Outside, so the line spans 0 to 3; Inside gives -1.5, for -3 to 0.
float LineWidth::centre() const {
    if (position == OutlinePosition::Center) {
        return 0.0f;
    }
    return position == OutlinePosition::Outside ? width / 2 : -width / 2;
}

void StrokeSettings::Validate() {
    stroke.Validate();
    antialiasing.Validate();
}

void ShadowSettings::Validate() {
    width = std::max(width, 0.0f);
    antialiasing.Validate();
}

void VerticesSettings::Validate() {
    unitsPerVertexInRounds = std::max(unitsPerVertexInRounds, 0.0f);
    maxVerticesInRound = std::max(maxVerticesInRound, 1);
}

}  // namespace Tandwick
