/*
 * Finds a hanging curve of given length through two points by two nested bisections. The outer one
 * varies the parameter `a` until the arc length fits; for each `a`, the inner one varies the
 * horizontal offset until the curve meets the right point. Each search first doubles its way to a
 * pair of bounds and then halves the gap between them. All loops are capped, so input without a
 * solution still ends, with the last guess as the result.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Rope/CatenaryOperations.h"

#include <cmath>
#include <utility>

#include "Engine/Core/Log.h"

namespace Tandwick::CatenaryOperations {
namespace {

constexpr int kMaxBisections = 100;
constexpr int kMaxOffsetDoublings = 15;
constexpr int kMaxParameterDoublings = 100;
constexpr float kHeightTolerance = 0.05f;
constexpr float kLengthTolerance = 0.01f;
constexpr float kSmallestParameter = 0.001f;

Catenary CurveThrough(Vec2 point, float a, float offsetX) {
    // The height is solved directly: the curve is worked out with no vertical offset, and the
    // difference to the point is added. It thus meets this point for any `a`, and only the other
    // end can miss.
    return {a, {offsetX, point.y - CatenaryValue(point.x, {a, {offsetX, 0.0f}})}};
}

/// Whether `right` lies above (1), on (0) or below (-1) the curve through `left`.
int SideOf(Vec2 left, Vec2 right, float a, float offsetX) {
    const float miss = right.y - CatenaryValue(right.x, CurveThrough(left, a, offsetX));
    if (std::abs(miss) < kHeightTolerance) {
        return 0;
    }
    return miss > 0.0f ? 1 : -1;
}

/// Two horizontal offsets, one that leaves `right` above the curve and one that leaves it below.
std::pair<float, float> BracketOffset(Vec2 left, Vec2 right, float a) {
    // A larger offset shifts the curve to the left and raises its right end against the left one.
    // If `right` lies above at 0, the search goes 1, 2, 4; should 4 be the first that no longer
    // leaves it above, the bounds are 2 and 4.
    const int side = SideOf(left, right, a, 0.0f) > 0 ? 1 : -1;
    float inner = 0.0f;
    auto outer = static_cast<float>(side);
    for (int doublings = 1; SideOf(left, right, a, outer) == side; ++doublings) {
        inner = outer;
        outer *= 2.0f;
        if (doublings == kMaxOffsetDoublings) {
            Log::Info("Something is wrong with rope configuration! ({})", side > 0 ? 1 : 2);
            break;
        }
    }
    return side > 0 ? std::pair{inner, outer} : std::pair{outer, inner};
}

/// The catenary of parameter `a` through both points.
Catenary DetermineCatenaryOffset(Vec2 from, Vec2 to, float a) {
    // The sides must be sorted by x, since the direction of the offset search holds only with
    // `left` on the left.
    const auto [left, right] = from.x > to.x ? std::pair{to, from} : std::pair{from, to};
    auto [above, below] = BracketOffset(left, right, a);
    float middle = 0.0f;
    for (int i = 0; i < kMaxBisections; ++i) {
        middle = (below + above) * 0.5f;
        const int side = SideOf(left, right, a, middle);
        if (side == 0) {
            break;
        }
        (side > 0 ? above : below) = middle;
    }
    return CurveThrough(left, a, middle);
}

/// Two parameters, one whose curve is longer than `length` and one whose curve is shorter.
std::pair<float, float> BracketParameter(Vec2 from, Vec2 to, float length) {
    float lower = kSmallestParameter;
    Catenary curve = DetermineCatenaryOffset(from, to, 1.0f);
    // The arc shrinks as `a` grows, so doubling goes on while it is too long. `lower` keeps the
    // last parameter that was too long.
    for (int doublings = 1; CatenaryLength(from.x, to.x, curve) > length - kLengthTolerance; ++doublings) {
        lower = curve.a;
        curve = {2.0f * lower, DetermineCatenaryOffset(from, to, lower).offset};
        if (doublings == kMaxParameterDoublings) {
            Log::Info("Something is wrong with rope configuration! (3)");
            break;
        }
    }
    return {lower, curve.a};
}

}  // namespace

float CatenaryValue(float x, const Catenary& curve) {
    const double angle = (x + curve.offset.x) / curve.a;
    return static_cast<float>(curve.a * std::cosh(angle) + curve.offset.y);
}

float CatenaryLength(float fromX, float toX, const Catenary& curve) {
    const double fromAngle = (fromX + curve.offset.x) / curve.a;
    const double toAngle = (toX + curve.offset.x) / curve.a;
    // The arc of a cosh is `a` times the difference of the sinh values. The absolute value lets
    // the two ends come in either order.
    return std::abs(static_cast<float>(std::sinh(toAngle) - std::sinh(fromAngle)) * curve.a);
}

Catenary DetermineCatenaryParameters(Vec2 from, Vec2 to, float length) {
    auto [lower, upper] = BracketParameter(from, to, length);
    Catenary curve;
    for (int i = 0; i < kMaxBisections; ++i) {
        curve = DetermineCatenaryOffset(from, to, (upper + lower) * 0.5f);
        const float arc = CatenaryLength(from.x, to.x, curve);
        if (std::abs(arc - length) < kLengthTolerance) {
            break;
        }
        (arc > length ? lower : upper) = curve.a;
    }
    return curve;
}

}  // namespace Tandwick::CatenaryOperations
