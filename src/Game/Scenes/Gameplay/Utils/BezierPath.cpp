#include "Game/Scenes/Gameplay/Utils/BezierPath.h"

namespace Tandwick::BezierPath {
namespace {

constexpr float kSnapToEndAbove = 0.999f;
constexpr float kNegligibleWeight = 1e-8f;

/// The control points' mean under the Bernstein weights. These fall off steeply on both sides of their peak, so
/// summing outwards from it needs no binomials and costs about the square root of the degree.
Vec2 Sample(std::span<const Vec2> controlPoints, float t) {
    const int degree = static_cast<int>(controlPoints.size()) - 1;
    const int peak = static_cast<int>(t * static_cast<float>(degree + 1));
    const float odds = t / (1.0f - t);

    Vec2 sum = controlPoints[peak];
    float totalWeight = 1.0f;
    float weight = 1.0f;
    for (int i = peak + 1; i <= degree && weight > kNegligibleWeight; ++i) {
        weight *= odds * static_cast<float>(degree - i + 1) / static_cast<float>(i);
        sum += controlPoints[i] * weight;
        totalWeight += weight;
    }
    weight = 1.0f;
    for (int i = peak - 1; i >= 0 && weight > kNegligibleWeight; --i) {
        weight *= static_cast<float>(i + 1) / (odds * static_cast<float>(degree - i));
        sum += controlPoints[i] * weight;
        totalWeight += weight;
    }
    return sum / totalWeight;
}

}  // namespace

void CalculateNoAlloc(std::span<const Vec2> pathPoints, std::vector<Vec2>& bezierPoints, int points) {
    bezierPoints.clear();
    if (pathPoints.size() < 3) {
        return;
    }
    const int total = points * (static_cast<int>(pathPoints.size()) - 1);
    for (int i = 0; i < total; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(total);
        bezierPoints.push_back(t > kSnapToEndAbove ? pathPoints.back() : Sample(pathPoints, t));
    }
}

}  // namespace Tandwick::BezierPath
