#pragma once

#include "Engine/Core/Math.h"

/// The curve of a hanging chain: y = a cosh((x + offset.x) / a) + offset.y. A larger `a` is flatter and shorter.
/// Recorded solutions replay against ropes laid out from it, so its tolerances and rounding are fixed.
namespace Tandwick::CatenaryOperations {

struct Catenary {
    float a = 1.0f;
    Vec2 offset{};
};

float CatenaryValue(float x, const Catenary& curve);
/// The arc length between two x coordinates.
float CatenaryLength(float fromX, float toX, const Catenary& curve);
/// The catenary through both points whose arc between them is `length` long. A search that reaches its limit logs
/// so and goes on with what it has.
Catenary DetermineCatenaryParameters(Vec2 from, Vec2 to, float length);

}  // namespace Tandwick::CatenaryOperations
