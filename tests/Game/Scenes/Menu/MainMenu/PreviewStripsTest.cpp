/*
 * Builds the meshes that miniature pictures draw for themselves and checks them against shapes
 * small enough to work out by hand. The three mesh tests spawn a picture from JSON settings, give
 * it geometry and fill a fresh mesh from it; the last test counts spawned particles instead.
 * Vertices come in groups of four, one group for a section of a strip or a dash of a ring, so 4 *
 * section + corner finds a vertex.
 */
#include "Engine/Geometry/Spline.h"
#include "Engine/Graphics/Mesh.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/GrabbingHookPreview.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/MagicPathMeshPreview.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/MagicPathPreview.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/RopePreview.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

// The pictures of a miniature that draw their own strips and rings, in card units.
using PreviewStripsTest = GameTest;

template <class Picture>
Mesh MeshOf(Picture& picture) {
    // Starts from an empty mesh, so the result shows the picture as it is now; call it again after
    // changing the picture.
    Mesh mesh;
    picture.FillMesh(mesh);
    return mesh;
}

TEST_F(PreviewStripsTest, ARopeIsASoftEdgedStripThatRepeatsItsTextureAlongIt) {
    auto& rope = *Spawn(R"({"RopePreview": {"width": 10, "gradientWidth": 2}})").Get<RopePreview>();
    // Twice as wide as it is high, so it repeats every 30 units.
    rope.texture = std::make_shared<Sprite>(Sprite{.size = {64, 32}});
    rope.Init({0, 0}, {60, 0}, -1);
    const Mesh straight = MeshOf(rope);
    ASSERT_EQ(straight.vertices.size(), 8u);
    EXPECT_EQ(straight.indices.size(), 6u * 3);
    // The solid width of 10 has a soft edge of 2 on both sides, 14 in all. The corners thus lie at
    // 7 and 5 from the middle, and the inner one is at 2 / 14 of the texture's height.
    const float edge = 2.0f / 7.0f / 2.0f;
    const std::array<float, 4> across{7, 5, -5, -7};
    const std::array<float, 4> v{0, edge, 1 - edge, 1};
    const std::array<float, 4> alpha{0, 1, 1, 0};
    for (int corner = 0; corner < 4; ++corner) {
        const Vertex& start = straight.vertices[corner];
        const Vertex& end = straight.vertices[4 + corner];
        EXPECT_EQ(start.position, Vec3(0, across[corner], 0));
        EXPECT_EQ(end.position, Vec3(60, across[corner], 0));
        EXPECT_FLOAT_EQ(start.uv.y, v[corner]);
        EXPECT_EQ(start.uv.x, 0);
        EXPECT_FLOAT_EQ(end.uv.x, 2);
        EXPECT_EQ(start.color.a, alpha[corner]);
    }

    // With -1 the strip is straight and needs two sections; 100 over a gap of 60 makes it hang,
    // which takes more sections and dips below -10.
    rope.Init({0, 0}, {60, 0}, 100);
    const Mesh sagging = MeshOf(rope);
    EXPECT_GT(sagging.vertices.size(), 8u);
    EXPECT_LT(std::ranges::min(sagging.vertices, {}, [](const Vertex& vertex) { return vertex.position.y; }).position.y,
              -10);

    // Ends in one place have no direction: the strip shrinks to a point.
    rope.Init({5, 5}, {5, 5}, -1);
    for (const Vertex& vertex : MeshOf(rope).vertices) {
        EXPECT_EQ(vertex.position, Vec3(5, 5, 0));
    }
}

TEST_F(PreviewStripsTest, AReachRingIsDashedAndNeverSmallerThanItsLeastRadius) {
    auto& ring = *Spawn(R"({"GrabbingHookPreview": {"segments": 4, "density": 1, "lineWidth": 5, "visualOffset": 50}})")
                      .Get<GrabbingHookPreview>();
    ring.radius = 60;
    const Mesh closed = MeshOf(ring);
    // Four dashes have four corners and two triangles each. The outer edge is the inner 40 plus
    // the line width of 5.
    ASSERT_EQ(closed.vertices.size(), 16u);
    EXPECT_EQ(closed.indices.size(), 4u * 6);
    EXPECT_EQ(closed.vertices[0].position, Vec3(45, 0, 0));
    EXPECT_EQ(closed.vertices[3].position, Vec3(40, 0, 0)) << "40 inside, not 60 - 50";
    // With a density of 1 each dash ends where the next begins.
    EXPECT_LT(glm::distance(closed.vertices[1].position, closed.vertices[4].position), 1e-4f);

    ring.radius = 200;
    EXPECT_EQ(MeshOf(ring).vertices[3].position, Vec3(150, 0, 0));
    EXPECT_TRUE(MeshOf(*Spawn(R"({"GrabbingHookPreview": {"segments": 0}})").Get<GrabbingHookPreview>()).IsEmpty());
}

TEST_F(PreviewStripsTest, AMagicPathBandFadesInAtBothEndsMirroredBySection) {
    auto& band =
        *Spawn(R"({"MagicPathMeshPreview": {"verticesCount": 20, "antialiasing": 0.2}})").Get<MagicPathMeshPreview>();
    const std::vector<Vec3> line{{0, 0, 0}, {19, 0, 0}};
    band.Init(Spline::Through(line), 10);
    const Mesh mesh = MeshOf(band);
    ASSERT_EQ(mesh.vertices.size(), 20u * 4);
    // Between 20 sections there are 19 gaps, with three strips of two triangles in each.
    EXPECT_EQ(mesh.indices.size(), 19u * 6 * 3);
    const auto innerAlpha = [&](int section) { return mesh.vertices[4 * section + 1].color.a; };
    EXPECT_EQ(innerAlpha(0), 0);
    EXPECT_EQ(innerAlpha(19), 0);
    // Alpha is the share of the line's length covered: section 1 is 0.95 units in, and 0.95 / 19 =
    // 0.05. Section 18 mirrors it, as 19 - 1.
    EXPECT_NEAR(innerAlpha(1), 0.05f, 1e-4f);
    EXPECT_NEAR(innerAlpha(18), 0.05f, 1e-4f);
    // Sections 9 and 10 are both written last by section 10, which is 9.5 units in.
    EXPECT_NEAR(innerAlpha(9), 0.5f, 1e-4f);
    EXPECT_NEAR(innerAlpha(10), 0.5f, 1e-4f);
    EXPECT_EQ(mesh.vertices[0].color.a, 0) << "the outer edges are always clear";
    // With 10 on either side of the line and 0.2 of it soft, the inner edge is at 8. That is 2 of
    // the full 20 across, so uv.x is 0.1.
    EXPECT_NEAR(mesh.vertices[4 * 5 + 1].position.y, 8, 1e-4f);
    EXPECT_NEAR(mesh.vertices[4 * 5 + 1].uv.x, 0.1f, 1e-4f);
}

TEST_F(PreviewStripsTest, AMagicPathGetsAParticleForEachUnitOrPartOfOne) {
    const std::vector<PathGeometry::KeyPoint> points{{.position = {0, 0, 0}}, {.position = {3.6f, 0, 0}}};
    for (const auto& [density, particles] : {std::pair{1.0f, 8}, {0.0f, 0}}) {
        SceneObject& picture = Spawn(fmt::format(
            R"({{"MagicPathPreview": {{"particlesDensity": {}, "particleTemplates": [
                {{"template": "MainMenu/Pictures/Parts/PathSpark"}}]}}}})",
            density));
        MagicPathPreview& path = *picture.Get<MagicPathPreview>();
        path.Init(points, 2, {});
        // The line of 3.6 is scaled by 2 to 7.2, and the started eighth unit still gets a particle
        // at a density of 1.
        EXPECT_NEAR(path.length(), 7.2f, 1e-3f);
        EXPECT_EQ(std::ssize(picture.GetAllInChildren<MagicPathParticlePreview>()), particles) << density;
    }
}

}  // namespace
}  // namespace Tandwick
