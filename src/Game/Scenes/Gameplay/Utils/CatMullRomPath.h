#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Math.h"

/// Densifies a polyline with uniform Catmull-Rom points. The first and the last segment get none, and fewer than four
/// path points give an empty output.
namespace Tandwick::CatMullRomPath {

/// The curve from `p1` (t = 0) to `p2` (t = 1).
Vec2 CalculateSplinePoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

/// Fills `output` with the path's points and the new ones between them. The last point but one comes twice.
void CalculateAdditiveNoAlloc(std::span<const Vec2> pathPoints, std::vector<Vec2>& output, int inBetweenPoints);
/// Fills `output` with the new points alone.
void CalculateNoAlloc(std::span<const Vec2> pathPoints, std::vector<Vec2>& output, int inBetweenPoints);

}  // namespace Tandwick::CatMullRomPath
