/*
 * Chooses between a sagging curve and a straight line for a rope and returns its points, rest
 * length and stretch. The curve is walked link by link, with a bisection to find each next point.
 * If the fitted curve is not finite, the straight layout takes over, which also serves taut and
 * nearly vertical ropes.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeOperations.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "Game/Scenes/Gameplay/GameplayElements/Rope/CatenaryOperations.h"

namespace Tandwick::RopeOperations {
namespace {

using namespace CatenaryOperations;

constexpr float kNoLengthUpTo = 0.001f;
/// A rope sags once it is longer than this many times the distance between its ends.
constexpr float kSagsAbove = 1.05f;
constexpr float kNearlyVerticalSlope = 0.1f;
/// A last link shorter than this share of the others joins the one before it.
constexpr float kShortestLastLink = 0.1f;
constexpr float kLinkTolerance = 0.05f;
constexpr int kMaxCatenaryLinks = 100;
constexpr int kMaxBisections = 100;

std::vector<Vec2> StraightRopePoints(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    std::vector<Vec2> points;
    // The margin avoids a tiny last link. With a step of 3, a distance of 10 gives points at 0, 3,
    // 6, 9 and 10, but 9.2 gives 0, 3, 6 and 9.2.
    for (float along = 0.0f; along < distance - kShortestLastLink * step; along += step) {
        points.push_back(from + (to - from) * along / distance);
    }
    points.push_back(to);
    return points;
}

Layout StraightLayout(Vec2 from, Vec2 to, float linkSize, float targetLength) {
    const float distance = Distance(from, to);
    // Over a distance of 10, a target of 8 gives a stretch of 1.25 and keeps its length, while a
    // target of 2 is capped at 2.5 and becomes 4 long. Coinciding ends give a stretch of 0, hence
    // the check before dividing.
    const float stretch = std::min(distance / targetLength, MaxStretch);
    const float length = stretch > 0.0f ? distance / stretch : targetLength;
    return {StraightRopePoints(from, to, linkSize * stretch), length, stretch};
}

/// The point one link further along the curve from `startX` towards `endX`.
std::optional<Vec2> NextCatenaryPoint(const Catenary& curve, float startX, float endX, float linkSize) {
    float tooNear = startX;
    float tooFar = endX;
    for (int i = 0; i < kMaxBisections; ++i) {
        const float x = (tooFar + tooNear) * 0.5f;
        const float arc = CatenaryLength(startX, x, curve);
        if (std::abs(arc - linkSize) < kLinkTolerance) {
            return Vec2{x, CatenaryValue(x, curve)};
        }
        (arc > linkSize ? tooFar : tooNear) = x;
    }
    // Reached when no tried point comes within tolerance of a full link, as when too little curve
    // is left. The caller then closes the chain with the end point.
    return std::nullopt;
}

/// Nothing when the fit ran out of the range of a float.
std::optional<std::vector<Vec2>> CatenaryPoints(Vec2 from, Vec2 to, float linkSize, float length) {
    const Catenary curve = DetermineCatenaryParameters(from, to, length);
    if (!std::isfinite(CatenaryLength(from.x, to.x, curve)) || !std::isfinite(CatenaryValue(to.x, curve))) {
        return std::nullopt;
    }
    std::vector<Vec2> points{from};
    for (int i = 0; i < kMaxCatenaryLinks; ++i) {
        const std::optional<Vec2> next = NextCatenaryPoint(curve, points.back().x, to.x, linkSize);
        if (!next) {
            break;
        }
        points.push_back(*next);
        // With links of 1, a remainder of 1.05 becomes one last link instead of a full one and a
        // scrap of 0.05.
        if (CatenaryLength(next->x, to.x, curve) <= (1.0f + kShortestLastLink) * linkSize) {
            break;
        }
    }
    points.push_back(to);
    return points;
}

}  // namespace

Layout InitialRopePoints(Vec2 from, Vec2 to, float linkSize, float targetLength) {
    // Written as a negation so that NaN is refused too. A size of 0 would keep the straight walk
    // from ever advancing.
    if (!(linkSize > 0.0f)) {
        throw std::invalid_argument("A rope's link size must be above 0");
    }
    const float distance = Distance(from, to);
    if (targetLength <= kNoLengthUpTo) {
        return {StraightRopePoints(from, to, linkSize), distance};
    }
    // Ends 1 apart across and 20 apart in height give 0.05 and count as nearly vertical. Ends at
    // equal height but apart divide by zero, and the infinite result correctly fails the test.
    const bool nearlyVertical = std::abs((from.x - to.x) / (from.y - to.y)) < kNearlyVerticalSlope;
    if (targetLength > kSagsAbove * distance && !nearlyVertical) {
        if (auto points = CatenaryPoints(from, to, linkSize, targetLength)) {
            return {std::move(*points), targetLength};
        }
    }
    return StraightLayout(from, to, linkSize, targetLength);
}

}  // namespace Tandwick::RopeOperations
