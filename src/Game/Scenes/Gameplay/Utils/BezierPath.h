#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Math.h"

/// Smooths ropes and finger traces.
namespace Tandwick::BezierPath {

/// Fills `bezierPoints` with samples of the one curve that has all of `pathPoints` as control points, `points` samples
/// for each segment between them. The samples stop one short of the end. Fewer than three control points give none.
void CalculateNoAlloc(std::span<const Vec2> pathPoints, std::vector<Vec2>& bezierPoints, int points);

}  // namespace Tandwick::BezierPath
