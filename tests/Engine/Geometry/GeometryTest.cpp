/*
 * Checks splines and colliders against shapes whose answers can be calculated. Spline positions
 * are given as a share of length, so a third of the way along an arc must be a third of its angle.
 * Colliders are spawned from JSON, once for single overlap tests and once over several frames to
 * follow contact events.
 */
#include "Engine/Geometry/Collider.h"
#include "Engine/Geometry/Spline.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

TEST(SplineTest, MeasuresAQuarterCircleByLength) {
    // Handles are relative to their points. A length of 0.55228 times the radius makes a cubic
    // curve follow a quarter circle closely.
    constexpr float kHandle = 5.5228f;
    const Spline arc({{{10, 0, 0}, {}, {0, kHandle, 0}}, {{0, 10, 0}, {kHandle, 0, 0}, {}}});
    EXPECT_NEAR(arc.Length(), 5 * kPi, 0.01f);
    EXPECT_NEAR(AngleOf(arc.PositionAt(1.0f / 3)), 30, 0.05f);
    EXPECT_NEAR(AngleOf(arc.TangentAt(1.0f / 3)), 120, 0.2f);

    // The point lies 2 units outside the arc at 60 of its 90 degrees, hence two thirds of the way
    // and a distance of 2.
    const Spline::Nearest nearest = arc.NearestTo(Vec3(Direction(60) * 12.0f, 0));
    EXPECT_NEAR(nearest.t, 2.0f / 3, 0.005f);
    EXPECT_NEAR(nearest.distance, 2, 0.01f);
    EXPECT_EQ(arc.NearestTo({-5, 10, 0}).t, 1);
}

TEST(SplineTest, KeepsAnEvenPaceOverUnevenAndRepeatedPoints) {
    const std::vector<Vec3> points{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {10, 0, 0}};
    const Spline line = Spline::Through(points);
    for (const float t : {0.0f, 0.05f, 0.5f, 1.0f}) {
        EXPECT_NEAR(line.PositionAt(t).x, 10 * t, 0.01f);
    }
    // Both points coincide, so the spline has no length. Nearest must still answer with that
    // point, 5 units from 3, 4.
    EXPECT_EQ(Spline::Through(std::span(points).first(2)).NearestTo({3, 4, 0}).distance, 5);
    EXPECT_EQ(Spline().PositionAt(0.5f), Vec3(0));
}

TEST(SplineTest, FindsTheNearestPointOfAPathThatWindsBackPastItself) {
    // Far points and near ones, around a path whose later turns pass close to its earlier ones.
    const std::vector<Vec3> points{{0, 0, 0}, {8, 1, 0}, {9, 6, 0}, {1, 7, 0}, {0.5f, 2, 0}, {6, 3, 0}, {30, 40, 0}};
    const Spline path = Spline::Through(points);
    constexpr int kSamples = 20000;
    for (float x = -4; x <= 34; x += 1.3f) {
        for (float y = -4; y <= 44; y += 1.7f) {
            const Vec3 point{x, y, 0};
            float nearest = std::numeric_limits<float>::infinity();
            // Dense sampling gives a slow but simple reference. Its samples lie a few thousandths
            // of a unit apart, well within the tolerance, so a search that settles on the wrong
            // turn of the path is caught.
            for (int i = 0; i <= kSamples; ++i) {
                nearest = std::min(nearest, glm::distance(path.PositionAt(static_cast<float>(i) / kSamples), point));
            }
            const Spline::Nearest found = path.NearestTo(point);
            EXPECT_NEAR(found.distance, nearest, 0.02f) << "from " << x << ", " << y;
            EXPECT_NEAR(glm::distance(path.PositionAt(found.t), point), found.distance, 1e-4f);
        }
    }
}

using ColliderTest = EngineTest;

TEST_F(ColliderTest, ShapesFollowTheirTransforms) {
    // Turned and doubled, the bar is 2 wide and 8 tall, reaching 1 to each side and 4 up and down.
    // The circle at 1.8, 4.8 misses its corner by distance, 1.13 against a radius of 1, although
    // their bounding boxes overlap. A turned unit box reaches 0.71 instead of 0.5, so at 1.6 it
    // touches.
    const Ref<Collider> bar = Spawn(R"({"BoxCollider": {"size": [4, 1]}, "rotation": 90, "scale": 2})").Get<Collider>();
    const std::pair<const char*, bool> cases[] = {
        {R"({"CircleCollider": {"radius": 1}, "position": [0, 4.9]})", true},
        {R"({"CircleCollider": {"radius": 1}, "position": [2.1, 0]})", false},
        {R"({"CircleCollider": {"radius": 1}, "position": [1.8, 4.8]})", false},
        {R"({"CircleCollider": {"radius": 1, "offset": [-1, 0]}, "position": [4.9, 0], "scale": 2})", true},
        {R"({"BoxCollider": {}, "position": [1.6, 0]})", false},
        {R"({"BoxCollider": {}, "position": [1.6, 0], "rotation": 45})", true}};
    for (const auto& [json, touches] : cases) {
        EXPECT_EQ(Spawn(json).Get<Collider>()->IsTouching(*bar), touches) << json;
    }
}

TEST_F(ColliderTest, ReportsEachContactOnceEvenWhenTheHandlerDestroys) {
    Collider& spikes = *Spawn(R"({"BoxCollider": {}})").Get<Collider>();
    SceneObject& ball = Spawn(R"({"CircleCollider": {}})");
    std::string notes;
    spikes.OnContactEnter().Connect(spikes, [&](Collider& other) {
        notes += "+";
        // The first contact passes; the second finds earlier marks and destroys the ball inside
        // the handler. No exit may follow it.
        if (notes.size() > 1) {
            other.Object().Destroy();
        }
    });
    spikes.OnContactExit().Connect(spikes, [&](Collider&) { notes += "-"; });
    for (const float x : {0.0f, 5.0f, 0.0f}) {
        ball.SetLocalPosition(Vec2(x, 0));
        // The second frame shows that a lasting contact is not reported again.
        RunFrames(2);
    }
    EXPECT_EQ(notes, "+-+");
}

}  // namespace
}  // namespace Tandwick
