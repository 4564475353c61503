/*
 * Drives the polygon component through spawned scene objects and judges it by the mesh that
 * FillMesh produces. Setters are checked by filling a new mesh after the change, and the stylizers
 * by the settings they leave on the polygon.
 */
#include "Modules/ProceduralPolygons/PolygonStylizers.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using ProceduralPolygonTest = EngineTest;

Mesh MeshOf(ProceduralPolygon& polygon) {
    Mesh mesh;
    polygon.FillMesh(mesh);
    return mesh;
}

TEST_F(ProceduralPolygonTest, FollowsItsRectangleAndSettings) {
    auto& polygon = *Spawn(R"({"rect": {"anchor": "bottom-left", "size": [100, 50]},
                               "ProceduralPolygon": {"stroke": {"hasStroke": false}}})")
                         .Get<ProceduralPolygon>();
    // Without a stroke the first ring lies on the edge, and its fourth vertex is the top right
    // corner, so the position equals the size.
    EXPECT_EQ(MeshOf(polygon).vertices[3].position, Vec3(100, 50, 0));

    polygon.UiRect().SetWidth(200);
    EXPECT_EQ(MeshOf(polygon).vertices[3].position, Vec3(200, 50, 0));

    polygon.SetBodySettings({.color = Color::Black(), .antialiasing = {.width = -3}});
    EXPECT_EQ(MeshOf(polygon).vertices[3].color, Color::Black());
    // A negative antialiasing width is stored as 0.
    EXPECT_EQ(polygon.GetBodySettings().antialiasing.width, 0);
}

TEST_F(ProceduralPolygonTest, CounterClockwiseCornersAreLoggedOnceAndDrawNothing) {
    auto& polygon = *Spawn(R"({"ProceduralPolygon": {}})").Get<ProceduralPolygon>();
    EXPECT_FALSE(MeshOf(polygon).IsEmpty());

    polygon.SetCorners({polygon.corners().rbegin(), polygon.corners().rend()});

    EXPECT_TRUE(MeshOf(polygon).IsEmpty());
    // Filling a second time must stay silent, or a broken polygon would fill the log.
    EXPECT_TRUE(MeshOf(polygon).IsEmpty());
    EXPECT_EQ(CountLogged("Incorrect vertices ordering in convex polygon"), 1);
}

TEST_F(ProceduralPolygonTest, EachStylizerSetsOnlyItsOwnPart) {
    SceneObject& card = Spawn(R"({"ProceduralPolygon": {}, "RoundingStylizer": {"style": "PolygonStyles/Rounded"},
                                  "ProceduralPolygonStylizer": {}})");
    auto& stylizer = *card.Get<ProceduralPolygonStylizer>();
    int changes = 0;
    const Subscription listening = stylizer.OnStyleChanged.Connect([&] { ++changes; });

    stylizer.SetStyle(Asset<ProceduralPolygonStyle>("PolygonStyles/PaperCard"));
    stylizer.SetStyle({});

    const ProceduralPolygon& polygon = *card.Get<ProceduralPolygon>();
    // Two SetStyle calls give one change: the empty style raises none and leaves the shadow of the
    // earlier one in place.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(polygon.GetShadowSettings().hasShadow);
    EXPECT_NE(polygon.corners()[0].color, Color::White());
    EXPECT_EQ(polygon.corners()[0].value, 28);
}

}  // namespace
}  // namespace Tandwick
