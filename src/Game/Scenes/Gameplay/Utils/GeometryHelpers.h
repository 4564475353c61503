#pragma once

#include <span>

#include "Engine/Core/Math.h"

/// Intersection tests in the plane, which decide cuts, bounces and passages.
namespace Tandwick::GeometryHelpers {

/// Touching at an end and overlapping along one line both count.
bool SegmentsIntersect(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2);
/// SegmentsIntersect after rounding all four points to tenths, so that a near miss touches.
bool SegmentsIntersectAndTouch(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2);

/// A segment without length is tested as its start.
bool IsCircleIntersectingLine(Vec2 circleCenter, float radius, Vec2 lineStart, Vec2 lineEnd);
/// The segment crosses an edge. Running along one does not count.
bool IsLineIntersectingRectangle(Vec2 lineStart, Vec2 lineEnd, std::span<const Vec2> corners);

}  // namespace Tandwick::GeometryHelpers
