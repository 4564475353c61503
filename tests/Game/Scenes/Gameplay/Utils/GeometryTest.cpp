/*
 * Pins down the edge cases of the plane geometry helpers and of two path samplers: touching ends,
 * zero lengths, overshoot and too few points. Expected values are worked out by hand or by a
 * slower second algorithm. One unit square serves both as an outline and as four control points.
 */
#include <gtest/gtest.h>

#include "Game/Scenes/Gameplay/Utils/BezierPath.h"
#include "Game/Scenes/Gameplay/Utils/CatMullRomPath.h"
#include "Game/Scenes/Gameplay/Utils/GeometryHelpers.h"
#include "Game/Scenes/Gameplay/Utils/MathHelper.h"

namespace Tandwick {
namespace {

using namespace GeometryHelpers;

constexpr std::array kClockwiseSquare{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};

TEST(GeometryHelpers, SegmentsThatTouchIntersect) {
    EXPECT_TRUE(SegmentsIntersect({0, 0}, {1, 1}, {0, 1}, {1, 0}));
    EXPECT_TRUE(SegmentsIntersect({0, 0}, {1, 0}, {1, 0}, {2, 0}));
    EXPECT_FALSE(SegmentsIntersect({0, 0}, {1, 0}, {2, 0}, {3, 0}));
    EXPECT_FALSE(SegmentsIntersect({0, 0}, {1, 0}, {1.04f, -1}, {1.04f, 1}));
    EXPECT_TRUE(SegmentsIntersectAndTouch({0, 0}, {1, 0}, {1.04f, -1}, {1.04f, 1}));
    // In steps of a tenth, 0.25 is 2.5 and goes to 2, so the upright line lands on x = 0.2, the
    // end of the first. Rounded up, it would stand at 0.3 and miss.
    EXPECT_TRUE(SegmentsIntersectAndTouch({0, 0}, {0.2f, 0}, {0.25f, -1}, {0.25f, 1})) << "halves round to even";
}

TEST(GeometryHelpers, CirclesAndLinesMeetSegmentsAndRectangles) {
    // The line has no length and lies exactly one radius from the centre: touching counts.
    EXPECT_TRUE(IsCircleIntersectingLine({0.5f, 0}, 0.5f, {0, 0}, {0, 0}));
    EXPECT_TRUE(IsLineIntersectingRectangle({0.5f, -1}, {0.5f, 0.5f}, kClockwiseSquare));
    // A line wholly inside crosses no side, so the outline is what counts, not the area.
    EXPECT_FALSE(IsLineIntersectingRectangle({0.2f, 0.2f}, {0.8f, 0.8f}, kClockwiseSquare));
}

TEST(MathHelper, MovesToTheTargetAndNoFurther) {
    float value = 0;
    EXPECT_FALSE(MathHelper::MoveValueToTarget(value, 1, 1, 0.25f));
    EXPECT_EQ(value, 0.25f);
    // The step of 3 * 0.5 = 1.5 exceeds the 1.25 that is left, so the value must land on the
    // target exactly.
    EXPECT_TRUE(MathHelper::MoveValueToTarget(value, -1, 3, 0.5f));
    EXPECT_EQ(value, -1);
}

// Takes the points by value because each pass overwrites them with blends of neighbours, one fewer
// each time, until the first holds the result. Needs at least one point.
Vec2 DeCasteljau(std::vector<Vec2> points, float t) {
    for (std::size_t count = points.size(); count > 1; --count) {
        for (std::size_t i = 0; i + 1 < count; ++i) {
            points[i] = glm::mix(points[i], points[i + 1], t);
        }
    }
    return points.front();
}

TEST(BezierPath, SamplesOneCurveOverAllControlPoints) {
    std::vector<Vec2> samples;
    for (const int count : {3, 12, 200}) {
        std::vector<Vec2> path;
        for (int i = 0; i < count; ++i) {
            path.emplace_back(9 * std::sin(1.7f * i), 0.1f * i);
        }
        BezierPath::CalculateNoAlloc(path, samples, 2);
        ASSERT_EQ(std::ssize(samples), 2 * (count - 1));
        for (std::size_t i = 0; i < samples.size(); i += count / 3) {
            // Sample i lies at i / size, so the curve's last point, at 1, is not among the
            // samples.
            EXPECT_LT(glm::distance(samples[i], DeCasteljau(path, static_cast<float>(i) / samples.size())), 1e-3f);
        }
    }
    BezierPath::CalculateNoAlloc(std::span(kClockwiseSquare).first(2), samples, 2);
    EXPECT_TRUE(samples.empty());
}

TEST(CatMullRomPath, DensifiesTheInnerSegments) {
    const auto& [a, b, c, d] = kClockwiseSquare;
    // Halfway between b and c the spline gives (9(b + c) - a - d) / 16: x = (9 - 1) / 16 = 0.5, y
    // = 18 / 16 = 1.125.
    const Vec2 between{0.5f, 1.125f};
    std::vector<Vec2> output;
    CatMullRomPath::CalculateAdditiveNoAlloc(kClockwiseSquare, output, 1);
    EXPECT_EQ(output, (std::vector{a, b, between, c, c, d}));
    CatMullRomPath::CalculateNoAlloc(kClockwiseSquare, output, 1);
    EXPECT_EQ(output, std::vector{between});
}

}  // namespace
}  // namespace Tandwick
