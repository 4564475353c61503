/*
 * Moves an object in steps of one frame each and checks the mesh that its trail renderer fills:
 * when points are recorded, where the vertices lie relative to the object, and how the trail
 * shrinks by time alone.
 */
#include "Engine/Graphics/Mesh.h"
#include "Modules/UiTrailRenderer/UiTrailRenderer.h"
#include "Support/EngineTest.h"

namespace Tandwick {

namespace {

using UiTrailRendererTest = EngineTest;

TEST_F(UiTrailRendererTest, FollowsItsObjectAndDiesAway) {
    SceneObject& object = Spawn(R"({"UiTrailRenderer": {"widthMultiplier": 10, "sideGradientWidth": 2, "duration": 0.5,
                                    "distanceBetweenVertices": 10, "widthCurve": [[0, 1], [1, 0]]}})");
    const auto vertices = [&] {
        Mesh mesh;
        object.Get<UiTrailRenderer>()->FillMesh(mesh);
        return mesh.vertices;
    };
    for (const float x : {0.0f, 10.0f, 20.0f}) {
        object.SetPosition({x, 0, 0});
        RunFrame();
    }
    EXPECT_TRUE(vertices().empty()) << "a step of exactly the spacing is not recorded";

    object.SetPosition({40, 0, 0});
    RunFrame();
    const std::vector<Vertex> trail = vertices();
    ASSERT_EQ(trail.size(), 20u);
    // Half the width of 10 is 5, the solid edge; the side gradient of 2 puts the transparent edge
    // beyond it, at 7.
    EXPECT_LT(Distance(trail[16].position, {0, -7}), 0.01f);
    EXPECT_LT(Distance(trail[18].position, {0, 5}), 0.01f);
    EXPECT_EQ(trail[16].color.a, 0);
    EXPECT_NEAR(trail[1].position.y, 0, 0.01f);

    RunSeconds(0.25f);
    EXPECT_GT(vertices()[1].position.x, trail[1].position.x + 5) << "the tail slides";
    // Together 0.55 seconds have passed, more than the duration of 0.5.
    RunSeconds(0.3f);
    EXPECT_TRUE(vertices().empty());
}

}  // namespace

}  // namespace Tandwick
