/*
 * Checks polygon outlines and the meshes built around them. The first tests call CalculateShape
 * directly and look at the points it gives for a rectangle. The fixture then asks the
 * MeshGenerator of its own Runtime for meshes, reads their rings back from the vertices and
 * compares pointers to tell a shared mesh from a new one. Who still holds a mesh decides several
 * of the outcomes.
 */
#include "Modules/ProceduralPolygons/MeshGenerator.h"

#include <gtest/gtest.h>

#include "Support/AllocationCounter.h"

namespace Tandwick {
namespace {

using ShapeGenerator::Corner;

// Corners go bottom left, top left, top right, bottom right: clockwise with y pointing up, as
// CalculateShape demands.
std::vector<Corner> Rectangle(float rounding = 0.0f, bool isPercent = false) {
    std::vector<Corner> corners;
    for (const Vec2& anchor : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        corners.push_back({.anchor = anchor, .value = rounding, .isPercentValue = isPercent});
    }
    return corners;
}

std::vector<ShapeGenerator::Vertex> OutlineOf(const std::vector<Corner>& corners, Vec2 size,
                                              const VerticesSettings& rounds = {}, bool tiled = false) {
    std::vector<ShapeGenerator::Vertex> outline;
    ShapeGenerator::CalculateShape(outline, corners, size, tiled, rounds);
    return outline;
}

TEST(ShapeGenerator, ASquareRunsClockwiseFromItsLastCorner) {
    const auto outline = OutlineOf(Rectangle(), {10, 10}, {}, true);

    // Points are centred on the origin, so the anchor (1, 0) becomes (5, -5) here. Tiling repeats
    // that first point at the end, which lets uv.x run from 0 to a full 1.
    const std::vector<Vec2> expected{{5, -5}, {-5, -5}, {-5, 5}, {5, 5}, {5, -5}};
    ASSERT_EQ(outline.size(), expected.size());
    for (std::size_t k = 0; k < outline.size(); ++k) {
        EXPECT_EQ(outline[k].position, expected[k]);
        EXPECT_LT(Distance(outline[k].normal, Normalized(expected[k])), 1e-5f);
        EXPECT_FLOAT_EQ(outline[k].deviationRatio, 1);
        EXPECT_FLOAT_EQ(outline[k].uv.x, 0.25f * k);
    }
}

TEST(ShapeGenerator, DividesArcsByTheirLength) {
    // Five points are four steps, which an arc keeps even when unitsPerVertexInRounds is 0. A
    // radius of 100 gives an arc of about 157 units in 16 steps, a radius of 300 about 471 units
    // in 32.
    EXPECT_EQ(OutlineOf(Rectangle(10), {1000, 1000}).size(), 4u * 5);
    EXPECT_EQ(OutlineOf(Rectangle(100), {1000, 1000}).size(), 4u * 17);
    EXPECT_EQ(OutlineOf(Rectangle(300), {1000, 1000}).size(), 4u * 33);
    EXPECT_EQ(OutlineOf(Rectangle(300), {1000, 1000}, {.unitsPerVertexInRounds = 0}).size(), 4u * 5);
}

TEST(ShapeGenerator, FullArcsShareOnlyThePointsWhereTheyMeet) {
    // Four arcs of 5 points make 20, less the 4 points where neighbours meet. In the pill the arcs
    // meet just twice, which leaves 18.
    const auto circle = OutlineOf(Rectangle(1, true), {40, 40});
    EXPECT_EQ(circle.size(), 16u);
    for (const ShapeGenerator::Vertex& vertex : circle) {
        EXPECT_LT(Distance(vertex.position, vertex.normal * 20.0f), 0.01f);
    }
    // A pill keeps both ends of its two straight sides.
    EXPECT_EQ(OutlineOf(Rectangle(1, true), {100, 40}).size(), 18u);
}

TEST(ShapeGenerator, RefusesWhatIsNotAClockwiseConvexPolygon) {
    std::vector<Corner> corners = Rectangle();
    std::ranges::reverse(corners);
    EXPECT_THROW(OutlineOf(corners, {10, 10}), std::invalid_argument);
    // The reversed order throws. Swapping two of its corners makes the sides cross, and that gives
    // an empty outline without an exception.
    std::swap(corners[0], corners[1]);
    EXPECT_TRUE(OutlineOf(corners, {10, 10}).empty());
}

class MeshGeneratorTest : public testing::Test {
protected:
    static std::shared_ptr<const Mesh> Square(const BodySettings& body = {}, const StrokeSettings& stroke = {},
                                              const ShadowSettings& shadow = {}, Vec2 size = {100, 100}) {
        return Runtime::Get<MeshGenerator>().AddMesh({body, stroke, shadow, {}, Rectangle(), size});
    }

    static std::shared_ptr<const Mesh> Shade(int shade) {
        return Square({.color = Color{static_cast<float>(shade) / 64.0f, 0.5f, 0.5f, 1.0f}});
    }

    /// How far outside the right edge each ring lies.
    static std::vector<float> RingOffsets(const Mesh& mesh) {
        std::vector<float> offsets;
        // A ring of a plain rectangle has four vertices and starts at the bottom right corner, so
        // x less half of the default width of 100 is its offset.
        for (std::size_t i = 0; i < mesh.vertices.size(); i += 4) {
            offsets.push_back(std::round((mesh.vertices[i].position.x - 50) * 100) / 100);
        }
        return offsets;
    }

    Runtime runtime;
};

TEST_F(MeshGeneratorTest, PlacesTheRingsOfEachPart) {
    using Offsets = std::vector<float>;
    // Offsets come in vertex order, which is not sorted for a stroke alone: the inner pair comes
    // first, then the ring on either side of it.
    EXPECT_EQ(RingOffsets(*Square()), (Offsets{-3, -2, -0.5f, 0.5f}));
    EXPECT_EQ(RingOffsets(*Square({}, {.hasStroke = false})), (Offsets{0, 1}));
    EXPECT_EQ(RingOffsets(*Square({.hasBody = false})), (Offsets{-2.5f, -0.5f, -3.5f, 0.5f}));
    EXPECT_EQ(RingOffsets(*Square({.hasBody = false}, {.stroke = {}, .antialiasing = {}})), Offsets{});
    EXPECT_EQ(RingOffsets(*Square({.hasBody = false}, {.hasStroke = false}, {.hasShadow = true})), (Offsets{10, 11}));
}

TEST_F(MeshGeneratorTest, PolygonsThatLookAlikeShareAMeshWhileItIsInUse) {
    auto mesh = Square({.hasBody = false});
    EXPECT_EQ(mesh, Square({.hasBody = false, .color = Color::Black()}));
    EXPECT_NE(mesh, Square());

    // The pointer handed over was the last owner, so the mesh dies here: the generator does not
    // keep an unused mesh alive.
    const std::weak_ptr<const Mesh> watcher = std::exchange(mesh, nullptr);
    EXPECT_TRUE(watcher.expired());
    EXPECT_FALSE(Square({.hasBody = false})->IsEmpty());

    // Sizes a hair apart are one size only where their bits hash the same: four steps of x against one of y.
    const Vec2 size(1, 1);
    const Vec2 nearly(std::nextafter(std::nextafter(std::nextafter(std::nextafter(1.0f, 2.0f), 2.0f), 2.0f), 2.0f),
                      std::nextafter(1.0f, 2.0f));
    mesh = Square({}, {}, {}, size);
    EXPECT_EQ(mesh, Square({}, {}, {}, nearly));
    EXPECT_NE(mesh, Square({}, {}, {}, {nearly.x, 1}));
}

TEST_F(MeshGeneratorTest, AFullCacheLetsGoOfTheLastOfTheLeastUsed) {
    std::vector<std::shared_ptr<const Mesh>> shown;
    for (int shade = 0; shade <= 20; ++shade) {
        shown.push_back(Shade(shade));
    }
    shown.push_back(Shade(0));
    EXPECT_EQ(shown.back(), shown.front());
    // Each of the others has one owner and was asked for as long ago: the last of them goes.
    shown.push_back(Shade(21));
    EXPECT_EQ(Shade(1), shown[1]);
    // The dropped mesh lives on in shown, so a new one for shade 20 must have another address.
    EXPECT_NE(Shade(20), shown[20]);
}

TEST_F(MeshGeneratorTest, AReleasedMeshLendsItsListsToTheNextOne) {
    std::shared_ptr<const Mesh> shown;
    // Shade runs before the assignment drops the old mesh, so show(1) finds no lists to take over,
    // while show(2) can use those of shade 0.
    const auto show = [&](int shade) { return CountAllocations([&] { shown = Shade(shade); }); };
    show(0);
    const std::optional<int> fresh = show(1);  // and lets go of the first
    const std::optional<int> reusing = show(2);
    if (!fresh || !reusing) {
        GTEST_SKIP() << "allocations are not counted here";
    }
    EXPECT_LE(*reusing + 6, *fresh);
}

}  // namespace
}  // namespace Tandwick
