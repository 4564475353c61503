/*
 * Checks the night levels: which stars a light reaches, how lights get their ids, how candy and
 * light push each other, and how impulses act on a candy held by a hand. LoadNight builds the
 * common scene, and the tests then place points directly, so that distances and speeds are known
 * before the steps run. The collision test repeats one scenario for both night templates and holds
 * them to the same bounds.
 */
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/CustomCollisionTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/NightLight.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Support/LevelTest.h"

namespace Tandwick {
namespace {

class NightModeTest : public LevelTest {
protected:
    /// A weightless candy at the origin, and a weightless light 3 to its right.
    void LoadNight(std::string_view night, std::string_view more = {}) {
        // Drag multiplies the velocity in a step, so 1 keeps the speed, and without gravity a body
        // moves only when something pushes it.
        constexpr std::string_view kWeightless = R"("MaterialPointAttached": {"gravityMultiplier": 0, "drag": 1})";
        // The arguments are numbered because the weightless fields are used twice. Text passed as
        // more has to begin with its own comma.
        LoadObjects(fmt::format(R"({{"template": "Elements/{0}"}}, {{"template": "Elements/Candy", {1}}},
                                   {{"template": "Elements/NightLight", "position": [3, 0], {1}}} {2})",
                                night, kWeightless, more));
        DisplaceRoot();
    }
};

TEST_F(NightModeTest, AStarCanBeTakenOnlyWhileALightReachesIt) {
    // The light at 3 is 5 away from Edge and 12 away from Dark. The candy lies on Dark and cannot
    // take it until the light moves to -5, which is 4 from Dark but 13 from Edge.
    LoadNight("Night", R"(, {"template": "Elements/NightStar", "name": "Edge", "position": [8, 0]},
                            {"template": "Elements/NightStar", "name": "Dark", "position": [-9, 0]})");
    PointOf("Candy").PlaceAt({-9, 0});
    Step(2);
    EXPECT_FALSE(Named<Star>("Edge").darkened());
    EXPECT_EQ(ObjectTracker::Count<Star>(), 2);
    PointOf("NightLight").PlaceAt({-5, 0});
    Step();
    EXPECT_TRUE(Named<Star>("Edge").darkened());
    EXPECT_EQ(ObjectTracker::Count<Star>(), 1);
}

TEST_F(NightModeTest, LightsWithoutAnIdTakeFreeOnes) {
    LoadNight("Night", R"(, {"template": "Elements/NightLight", "name": "Numbered", "NightLight": {"id": 4}},
                            {"template": "Elements/NightLight", "name": "Last"})");
    // The first light is loaded before the one numbered 4 and still gets 5, so given ids are taken
    // into account before free ones are handed out.
    EXPECT_EQ(Named<NightLight>("NightLight").id(), 5);
    EXPECT_EQ(Named<NightLight>("Last").id(), 6);
}

TEST_F(NightModeTest, InBothSystemsTheCandyPushesTheLightAheadOfIt) {
    for (const std::string_view night : {"Night", "NightWithSoftCollisions"}) {
        LoadNight(night);
        PointOf("Candy").PlaceAt({}, {0.3f, 0});
        Step(20);
        const MaterialPoint& light = PointOf("NightLight");
        // The bodies must not overlap, the light must not be slower than the candy behind it, and
        // the push must neither vanish nor add much to the initial 0.3.
        EXPECT_GE(light.position.x - PointOf("Candy").position.x, 1.89f) << night;
        EXPECT_GE(light.velocity().x, PointOf("Candy").velocity().x) << night;
        EXPECT_LT(light.velocity().x, 0.35f) << night;
        EXPECT_GT(light.velocity().x, 0.05f) << night;
    }
}

TEST_F(NightModeTest, ImpulsesAreAveragedAndOnlyOnesThatCountOpenAHand) {
    LoadNight("Night", R"(, {"template": "Elements/RoboHand", "position": [-4, 0],
                             "RoboHandSegment": {"length": 4, "angle": 0}})");
    Step(30);
    CustomCollisionTarget& candy = Named<CustomCollisionTarget>("Candy");
    // Too small to count: the hand, whose segment of 4 reaches from -4 to the candy, keeps its
    // hold.
    candy.AddImpulse({0.009f, 0});
    ASSERT_TRUE(RoboHandTarget::FindHolder(candy.Object()));
    candy.AddImpulse({0, 0.1f});
    candy.AddImpulse({0, 0.3f});
    EXPECT_FALSE(RoboHandTarget::FindHolder(candy.Object()));
    Step();
    // The mean of 0.1 and 0.3 is 0.2, applied with the opposite sign. Had the small impulse been
    // counted as well, the result would be about 0.133.
    EXPECT_NEAR(PointOf("Candy").velocity().y, -0.2f, 1e-4f);
}

}  // namespace

}  // namespace Tandwick
