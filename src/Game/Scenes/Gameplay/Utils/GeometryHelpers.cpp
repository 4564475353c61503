/*
 * Tests segments, circles and outlines against each other. SegmentsIntersect compares turn
 * directions, and SegmentsIntersectAndTouch rounds its points and defers to it. IsLineIntersecting
 * instead solves for where the two lines cross, and the rectangle test runs it on the edges
 * through AnyEdge. The two methods differ on parallel segments: the first accepts an overlap, the
 * second rejects it.
 */
#include "Game/Scenes/Gameplay/Utils/GeometryHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tandwick::GeometryHelpers {
namespace {

// About 1.1e-44, so in practice only a denominator of zero counts as parallel.
constexpr float kParallelBelow = 8.0f * std::numeric_limits<float>::denorm_min();

enum class Turn { Collinear, Clockwise, CounterClockwise };

// The sign of a cross product tells which way the path p, q, r bends. For (0,0), (1,0), (1,1) it
// is 0 * 0 - 1 * 1 = -1, which is counter-clockwise with y pointing up.
Turn Orientation(Vec2 p, Vec2 q, Vec2 r) {
    const float turn = (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
    if (turn == 0.0f) {
        return Turn::Collinear;
    }
    return turn > 0.0f ? Turn::Clockwise : Turn::CounterClockwise;
}

/// For a `q` on the line through `p` and `r`: whether it lies between them.
bool OnSegment(Vec2 p, Vec2 q, Vec2 r) {
    return std::min(p.x, r.x) <= q.x && q.x <= std::max(p.x, r.x) && std::min(p.y, r.y) <= q.y &&
           q.y <= std::max(p.y, r.y);
}

/// Halves go to the even tenth.
Vec2 RoundToTenth(Vec2 point) {
    return {std::nearbyint(point.x * 10.0f) / 10.0f, std::nearbyint(point.y * 10.0f) / 10.0f};
}

bool IsLineIntersecting(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const Vec2 a = a2 - a1;
    const Vec2 b = b2 - b1;
    const float denominator = a.x * b.y - a.y * b.x;
    if (std::abs(denominator) < kParallelBelow) {
        return false;
    }
    const Vec2 offset = a1 - b1;
    // Solves a1 + a * alongA = b1 + b * alongB. For (0,0)-(2,0) and (1,-1)-(1,1) the denominator
    // is 4 and both shares are 0.5, the middle of each segment. Shares from 0 to 1 lie on the
    // segment, ends included.
    const float alongA = (offset.y * b.x - offset.x * b.y) / denominator;
    const float alongB = (a.x * offset.y - a.y * offset.x) / denominator;
    return alongA >= 0.0f && alongA <= 1.0f && alongB >= 0.0f && alongB <= 1.0f;
}

template <class Test>
bool AnyEdge(std::span<const Vec2> corners, Test test) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The modulo joins the last corner to the first, so the corners must come in order round
        // the outline.
        if (test(corners[i], corners[(i + 1) % corners.size()])) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool SegmentsIntersect(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2) {
    const Turn toStart2 = Orientation(start1, end1, start2);
    const Turn toEnd2 = Orientation(start1, end1, end2);
    const Turn toStart1 = Orientation(start2, end2, start1);
    const Turn toEnd1 = Orientation(start2, end2, end1);
    // Differing turns on both sides mean a crossing. The collinear cases catch what that misses:
    // for (0,0)-(2,0) and (1,0)-(3,0) all four turns are collinear, and OnSegment finds (1,0) on
    // the first segment.
    return (toStart2 != toEnd2 && toStart1 != toEnd1) ||
           (toStart2 == Turn::Collinear && OnSegment(start1, start2, end1)) ||
           (toEnd2 == Turn::Collinear && OnSegment(start1, end2, end1)) ||
           (toStart1 == Turn::Collinear && OnSegment(start2, start1, end2)) ||
           (toEnd1 == Turn::Collinear && OnSegment(start2, end1, end2));
}

bool SegmentsIntersectAndTouch(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2) {
    // Ends at x = 0.96 and x = 1.04 both become 1.0 and so meet.
    return SegmentsIntersect(RoundToTenth(start1), RoundToTenth(end1), RoundToTenth(start2), RoundToTenth(end2));
}

bool IsCircleIntersectingLine(Vec2 circleCenter, float radius, Vec2 lineStart, Vec2 lineEnd) {
    const Vec2 direction = Normalized(lineEnd - lineStart);
    // The clamp keeps the nearest point on the segment. For (0,0)-(4,0) and a centre at (6,0), 6
    // becomes 4 and the distance is 2, so a radius of exactly 2 still counts.
    const float along = std::clamp(Dot(circleCenter - lineStart, direction), 0.0f, Length(lineEnd - lineStart));
    return radius >= Length(lineStart + direction * along - circleCenter);
}

bool IsLineIntersectingRectangle(Vec2 lineStart, Vec2 lineEnd, std::span<const Vec2> corners) {
    // Only edges are tested, so a segment wholly inside the outline gives false.
    return AnyEdge(corners, [&](Vec2 a, Vec2 b) { return IsLineIntersecting(lineStart, lineEnd, a, b); });
}

}  // namespace Tandwick::GeometryHelpers
