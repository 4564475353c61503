/*
 * Slides a window of four neighbouring points along the path and evaluates a cubic between the
 * middle two. Both fills clear their output first and get their new points from AppendInBetween;
 * they differ in whether the path's own points are copied as well.
 */
#include "Game/Scenes/Gameplay/Utils/CatMullRomPath.h"

namespace Tandwick::CatMullRomPath {
namespace {

// Reads one point before `segment` and two after it, so callers keep `segment` at 1 or more and
// `segment + 2` below the size.
void AppendInBetween(std::span<const Vec2> path, std::size_t segment, int count, std::vector<Vec2>& output) {
    for (int i = 1; i <= count; ++i) {
        // Dividing by count + 1 leaves out both ends, which are path points: a count of 3 gives t
        // = 0.25, 0.5 and 0.75.
        const float t = static_cast<float>(i) / static_cast<float>(count + 1);
        output.push_back(
            CalculateSplinePoint(path[segment - 1], path[segment], path[segment + 1], path[segment + 2], t));
    }
}

}  // namespace

Vec2 CalculateSplinePoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const Vec2 square = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vec2 cube = 3.0f * p1 - p0 - 3.0f * p2 + p3;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + square * (t * t) + cube * (t * t * t));
}

void CalculateAdditiveNoAlloc(std::span<const Vec2> pathPoints, std::vector<Vec2>& output, int inBetweenPoints) {
    output.clear();
    // Also guards the iterator arithmetic below, which needs at least two points.
    if (pathPoints.size() < 4) {
        return;
    }
    output.insert(output.end(), pathPoints.begin(), pathPoints.begin() + 2);
    for (std::size_t i = 1; i + 2 < pathPoints.size(); ++i) {
        AppendInBetween(pathPoints, i, inBetweenPoints, output);
        output.push_back(pathPoints[i + 1]);
    }
    // Points A, B, C, D with one in-between x give A, B, x, C and then C, D from here.
    output.insert(output.end(), pathPoints.end() - 2, pathPoints.end());
}

void CalculateNoAlloc(std::span<const Vec2> pathPoints, std::vector<Vec2>& output, int inBetweenPoints) {
    output.clear();
    // Written as `i + 2 < size` because the size is unsigned, and `size - 2` would wrap round for
    // a path of fewer than two points.
    for (std::size_t i = 1; i + 2 < pathPoints.size(); ++i) {
        AppendInBetween(pathPoints, i, inBetweenPoints, output);
    }
}

}  // namespace Tandwick::CatMullRomPath
