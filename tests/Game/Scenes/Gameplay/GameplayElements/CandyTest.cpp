/*
 * Follows the candy through its life: eaten by Glumph, broken beyond the margins, merged from
 * halves, and collecting stars, together with the animations that answer to it. Tests load small
 * levels from JSON, mostly with a pinned candy so that distances stay exact, and then advance by
 * steps, by slow frames that hold several steps, or by seconds when an animation must end. Game
 * events are gathered by Collect before the level is loaded and counted afterwards. Several tests
 * pair a value just inside a limit with one just outside it.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/CandyPiece.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/CandyTrailParticles.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/MultiCandyCameraTracker.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/GlumphAnimations.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/StarAnimations.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Gameplay/TryPiecesInLevel.h"
#include "Support/LevelTest.h"

namespace Tandwick {
namespace {

/// Long enough to hold several steps.
constexpr float kSlowFrame = 0.1f;

class Candies : public LevelTest {
protected:
    /// With the candy held still at the origin.
    void LoadWithStillCandy(std::string_view others) {
        // The pin holds the candy against gravity. The comma after the candy is written in any
        // case, so the caller must pass at least one more object.
        LoadObjects(fmt::format(R"({{"template": "Elements/Candy", "MaterialPointAttached": {{"pinned": true}}}}, {})",
                                others));
    }

    // Needs an object named Glumph in the level, and returns a copy that stays valid while the
    // animation goes on.
    std::string Animation() const { return std::string(Named<Skeleton>("Glumph").CurrentAnimation(0)); }
};

TEST_F(Candies, IsEatenOnceAtTheRadiusAndItsPictureGoesToo) {
    const auto& eaten = Collect<OnCandyEaten>();
    // The eating radius lies between 2.55 and 2.56, so this candy must be left alone and the next
    // one eaten.
    LoadWithStillCandy(R"({"template": "Elements/Glumph", "position": [2.56, 0]})");
    Step(5);
    EXPECT_FALSE(IsWon());

    LoadWithStillCandy(R"({"template": "Elements/Glumph", "position": [2.55, 0]})");
    // Taken while the candy still exists. The picture outlives the candy for the swallowing, and
    // the reference turns false once the picture is gone.
    const Ref<SceneObject> picture = One<Candy>().Object().Find("Picture");
    // The frame holds several steps with the candy in reach, so a candy that could be eaten again
    // in a later step would give more than one event.
    RunFrame(kSlowFrame);
    EXPECT_TRUE(IsWon());
    EXPECT_EQ(eaten.size(), 1u);
    EXPECT_TRUE(picture);
    RunSeconds(4);
    EXPECT_FALSE(picture);
    EXPECT_EQ(Animation(), "Eating");
}

TEST_F(Candies, TryIsWonOnlyOnceNoOtherCandyIsInPlay) {
    LoadWithStillCandy(R"({"template": "Elements/Glumph", "position": [2.55, 0]},
        {"template": "Elements/Candy", "name": "Spare", "position": [-6, 8], "MaterialPointAttached": {"pinned": true}})");
    RunFrame(kSlowFrame);
    // The count shows that the first candy was eaten, so it is the spare alone that holds the win
    // back.
    ASSERT_EQ(ObjectTracker::Count<Candy>(), 1);
    EXPECT_FALSE(IsWon());

    // Far below the page the spare is gone for good, though the game waits until its death area breaks it.
    MaterialPoint& spare = PointOf("Spare");
    // Both positions are set, since their difference is the point's velocity; setting only one
    // would hurl the candy along.
    spare.position = spare.oldPosition = Vec2(-6, -40);
    // No frame has run since the move. Counting the whole level still finds the spare, and
    // counting the page alone does not, so the two verdicts differ until the next frame breaks it.
    EXPECT_EQ(JudgeTry(TryPiecesInLevel()), TryOutcome::Playing);
    EXPECT_EQ(JudgeTry(TryPiecesOnPage(Level().size)), TryOutcome::Won);
    RunFrame(kSlowFrame);
    EXPECT_TRUE(IsWon());
}

TEST_F(Candies, APlayFollowsTheWholeCandyOnThePageElseTheLeftHalf) {
    LoadObjects(R"({"template": "Elements/CandyLeft", "name": "Left", "position": [-5, 6],
            "MaterialPointAttached": {"pinned": true}},
        {"template": "Elements/CandyRight", "name": "Right", "position": [5, 6], "MaterialPointAttached": {"pinned": true}},
        {"template": "Elements/Candy", "name": "Whole", "position": [0, -6], "MaterialPointAttached": {"pinned": true}})");
    RunFrame(kSlowFrame);
    const auto followed = [&] {
        Ref<Candy> candy;
        // Both forms of the count are called on the same state and must agree, so that asking for
        // the candy to follow cannot change the numbers.
        const TryPieces pieces = TryPiecesOnPage(Level().size, candy);
        const TryPieces counted = TryPiecesOnPage(Level().size);
        EXPECT_EQ(std::tie(pieces.wholeCandies, pieces.leftPieces, pieces.rightPieces),
                  std::tie(counted.wholeCandies, counted.leftPieces, counted.rightPieces));
        return candy ? candy->Object().Name() : "";
    };
    EXPECT_EQ(followed(), "Whole");

    const auto sendAway = [&](const std::string& name) {
        MaterialPoint& point = PointOf(name);
        // No frame runs after this, so the candy still exists and is merely off the page.
        point.position = point.oldPosition = Vec2(0, -40);
    };
    sendAway("Whole");
    EXPECT_EQ(followed(), "Left");
    sendAway("Left");
    // The right half is still on the page, but it is never followed alone, so the reference stays
    // empty.
    EXPECT_EQ(followed(), "");
}

TEST_F(Candies, BreakBeyondTheLevelsMarginWhereverTheirParentStands) {
    // The level is 20 x 36, and its margins reach 7 beyond each side, 6 below and 9 above: x in [-17, 17) and y in
    // [-24, 27), the left and bottom edges inside.
    const std::vector<std::pair<Vec2, bool>> places{
        {{0, 0}, true},       {{-16.95f, 0}, true},      {{-17.05f, 0}, false}, {{16.95f, 0}, true},
        {{17.05f, 0}, false}, {{0, -23.95f}, true},      {{0, -24.05f}, false}, {{0, 26.95f}, true},
        {{0, 27.05f}, false}, {{-16.95f, -23.95f}, true}};
    // Under a parent at (1, 2), turned a quarter and twice as large, a level position (x, y) is ((y - 2) / 2, (1 - x)
    // / 2) in the parent's space.
    for (const bool tilted : {false, true}) {
        std::string candies;
        for (const auto& [at, kept] : places) {
            // For example (-16.95, 0) becomes (-1, 8.975). Doubled and turned a quarter that is
            // (-17.95, -2), and the parent's (1, 2) brings it back to (-16.95, 0).
            const Vec2 local = tilted ? Vec2((at.y - 2) / 2, (1 - at.x) / 2) : at;
            // The name carries the expected fate, so the names left after the steps are all that
            // needs comparing.
            candies += fmt::format(R"({}{{"template": "Elements/Candy", "name": "{}", "position": [{}, {}],
                                          "MaterialPointAttached": {{"pinned": true}}}})",
                                   candies.empty() ? "" : ", ", kept ? "Kept" : "Lost", local.x, local.y);
        }
        LoadObjects(tilted ? fmt::format(R"({{"name": "Tilted", "position": [1, 2], "rotation": 90, "scale": 2,
                                             "children": [{}]}})",
                                         candies)
                           : candies);
        DisplaceRoot();
        Step(2);
        std::vector<std::string> left;
        for (const Candy& candy : ObjectTracker::Get<Candy>()) {
            left.push_back(candy.Object().Name());
        }
        // Six of the ten places are inside. A lost candy that survives and a kept one that breaks
        // both change this list.
        EXPECT_THAT(left, testing::ElementsAreArray(std::vector<std::string>(6, "Kept"))) << tilted;
    }
}

TEST_F(Candies, TrailsGoWithoutTheirMissingParts) {
    // The component stands alone, with no candy and no particles around it, so both calls below
    // must cope with parts that are not there.
    LoadObjects(R"({"name": "Trails", "CandyTrailParticles": {}})");
    CandyTrailParticles& trails = Named<CandyTrailParticles>("Trails");
    trails.SetColor(Color(1, 0, 0, 1));
    trails.OnTeleported();
    // Past the rest, when the trails would emit again. An exception in a frame fails the test.
    Step(60);
}

TEST_F(Candies, BreaksOnceIntoFallingShardsAndGlumphMourns) {
    const auto& destroyed = Collect<OnCandyDestroyed>();
    LoadWithStillCandy(R"({"template": "Elements/Glumph", "position": [0, -12]})");
    Step();
    Candy& candy = One<Candy>();
    candy.DestroyCandy();
    // The second call comes before any step has run and must add neither an event nor another set
    // of shards.
    candy.DestroyCandy();
    RunSeconds(3);
    EXPECT_EQ(destroyed.size(), 1u);
    EXPECT_LT(PointOf("CandyShard").position.y, -20);
    EXPECT_EQ(Animation(), "SadLoop");
    // The shards need the longer wait, because they are removed only after they have fallen.
    RunSeconds(8);
    EXPECT_FALSE(Level().Object().FindInChildren("CandyShards"));
}

TEST_F(Candies, PiecesMergeOnceAndTheWholeOneKeepsTheirRopes) {
    Load("Debug/SplitCandy");
    int merges = 0;
    // The subscription is kept in a variable so that it goes on counting until the end of the
    // test.
    const Subscription counting = Named<CandyPiece>("CandyLeft").onMerged.Connect([&] { ++merges; });
    // The swipes mirror each other, so that the halves swing towards one another. The 30 slow
    // frames after them make 3 seconds.
    Swipe({-9, 10.5f}, {-6, 11.5f});
    Swipe({9, 10.5f}, {6, 11.5f});
    for (int frame = 0; frame < 30; ++frame) {
        RunFrame(kSlowFrame);
    }
    EXPECT_EQ(merges, 1);
    ASSERT_EQ(ObjectTracker::Count<Candy>(), 1);
    EXPECT_TRUE(One<Candy>().isWhole());
    EXPECT_GT(One<Candy>().materialPoint().position.y, 4);
    // Counts the ropes that hold the new candy itself. A rope left tied to a vanished half would
    // not be among them.
    EXPECT_EQ(std::ranges::count_if(ObjectTracker::Get<Rope>(),
                                    [](const Rope& rope) { return rope.HoldsElement(One<Candy>().Object()); }),
              2);
}

TEST_F(Candies, PieceIsNotEatenAndTheCameraStaysNearTheLeftOne) {
    LoadObjects(R"({"template": "Elements/Glumph", "position": [-10, 0]},
        {"template": "Elements/CandyRight", "position": [10, 0], "MaterialPointAttached": {"pinned": true}},
        {"template": "Elements/CandyLeft", "position": [-10, 0], "MaterialPointAttached": {"pinned": true}})");
    Step(3);
    EXPECT_FALSE(IsWon());
    // The middle between the halves is x 0, but the tracker stands at -3, which is 7 away from the
    // left half at -10. Glumph sits right on that half, so only its being a piece keeps it from
    // being eaten.
    EXPECT_EQ(One<MultiCandyCameraTracker>().Object().LocalPosition2D(), Vec2(-3, 0));
}

TEST_F(Candies, MouthOpensNearAndClosesOnlyFar) {
    // The other idle animations are turned off, so that "Idle" is the only name to expect while
    // the mouth is shut.
    LoadWithStillCandy(R"({"template": "Elements/Glumph", "position": [0, -5], "GlumphIdleVariety": {"enabled": false},
        "GlumphAnimations": {"candyPredictionDistanceClose": 4, "candyPredictionDistanceFar": 6}})");
    Named<GlumphAnimations>("Glumph").PlayGreetingAnimation();
    Step();
    EXPECT_EQ(Animation(), "Hello");
    for (const auto& [distance, animation] :
         {std::pair{5.0f, "Idle"}, {3.9f, "MouthOpenLoop"}, {5.0f, "MouthOpenLoop"}, {6.1f, "Idle"}}) {
        PointOf("Candy").PlaceAt({0, distance - 5});
        RunSeconds(3);
        EXPECT_EQ(Animation(), animation) << distance;
    }
}

TEST_F(Candies, GlumphOpensHisMouthInTheMiddleOfAnyIdle) {
    LoadWithStillCandy(R"({"template": "Elements/Glumph", "position": [0, -12]})");
    Step();
    // Waits until Glumph plays something other than his plain idle, so that the opening has an
    // animation to break into. Two steps later it must have begun, without waiting for that
    // animation's end.
    ASSERT_TRUE(RunUntil([&] { return Animation() != "Idle"; }, 300));
    PointOf("Candy").PlaceAt({0, -9});
    Step(2);
    EXPECT_EQ(Animation(), "MouthOpening");
}

TEST_F(Candies, StarIsCollectedOnceUnlessFarDarkOrDisabled) {
    const auto& collected = Collect<OnStarCollected>();
    LoadWithStillCandy(R"({"template": "Elements/Glumph", "position": [0, -12]},
        {"template": "Elements/Star", "name": "Near", "position": [1, 0], "Star": {"collectRadius": 1}},
        {"template": "Elements/Star", "name": "Far", "position": [1.01, 0], "Star": {"collectRadius": 1}},
        {"template": "Elements/Star", "name": "Disabled"}, {"template": "Elements/NightStar", "name": "Dark"})");
    const Ref<StarAnimations> flourish = Named<Star>("Near").Object().GetInChildren<StarAnimations>();
    Named<Star>("Disabled").SetDisabled(true);
    Named<Star>("Dark").SetDarkened(true);
    RunFrame(kSlowFrame);
    Step();
    EXPECT_EQ(collected.size(), 1u);
    EXPECT_TRUE(flourish);
    EXPECT_EQ(Animation(), "Excited");

    // Once lit, the dark star is taken where it stands, and the total of 2 shows that the disabled
    // one still is not. By now the first star's flourish has ended and its object is gone.
    Named<Star>("Dark").SetDarkened(false);
    RunSeconds(1);
    EXPECT_EQ(collected.size(), 2u);
    EXPECT_FALSE(flourish);
}

TEST_F(Candies, StarLaterInAStepSeesWhereATakenStarMovedTheCandy) {
    LoadWithStillCandy(R"({"template": "Elements/Glumph", "position": [0, -12]},
        {"template": "Elements/Star", "name": "Taken", "position": [1, 0], "Star": {"collectRadius": 1}},
        {"template": "Elements/Star", "name": "Beyond", "position": [5, 0], "Star": {"collectRadius": 1}})");
    std::vector<int> steps;
    const auto noteStep = [&] { steps.push_back(Simulation().simulationStep()); };
    const Subscription taken = Named<Star>("Taken").onStarCollected.Connect([&] {
        noteStep();
        // Moves the candy from within a star's own event to where the other star waits. If stars
        // worked from a position noted at the start of the step, the second would be taken one
        // step later and the two numbers would differ.
        One<Candy>().materialPoint().position = {5, 0};
    });
    const Subscription beyond = Named<Star>("Beyond").onStarCollected.Connect(noteStep);
    // The frame holds several steps, so both stars could be taken even with a delay, and only the
    // step numbers tell the cases apart.
    RunFrame(kSlowFrame);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0], steps[1]);
}

TEST_F(Candies, GlumphUnderWaterSitsInAnAirBubble) {
    struct Case {
        std::string_view mode;
        float glumphY;
        bool bubble;
    };
    // The water's level is at y 0. A mode that the game does not know is decided as the automatic one.
    for (const auto& [mode, glumphY, bubble] :
         {Case{R"("Auto")", -5, true}, Case{R"("Auto")", 5, false}, Case{R"("AlwaysEnable")", 5, true},
          Case{R"("AlwaysDisable")", -5, false}, Case{"7", -5, true}}) {
        // The mode is inserted as raw JSON, which is why the names in the cases carry their own
        // quotes and the 7 has none.
        LoadObjects(fmt::format(R"({{"template": "Elements/Water"}},
            {{"template": "Elements/Glumph", "position": [0, {}], "GlumphWaterBubble": {{"mode": {}}}}})",
                                glumphY, mode));
        Step();
        EXPECT_EQ(Level().Object().FindInChildren("AirBubble")->IsActive(), bubble) << mode << " at " << glumphY;
    }
    EXPECT_EQ(CountLogged("Unknown bubble mode: 7"), 1);
}

TEST_F(Candies, NightStarSettlesOnTheLatestRequest) {
    for (const bool endsLit : {true, false}) {
        LoadObjects(R"({"template": "Elements/NightStar"})");
        // Three requests alternate and end on the wanted state: lit, dark, lit when endsLit is
        // true. They come two steps apart, so a change may still be running when the next one
        // arrives.
        for (const bool darkened : {!endsLit, endsLit, !endsLit}) {
            One<Star>().SetDarkened(darkened);
            Step(2);
        }
        // Gives the last change time to finish, after which exactly one of the two pictures may be
        // on.
        RunSeconds(2);
        EXPECT_EQ(Named<SpriteRenderer>("Picture").IsActiveAndEnabled(), endsLit);
        EXPECT_EQ(Named<SpriteRenderer>("Dark").IsActiveAndEnabled(), !endsLit);
    }
}

}  // namespace
}  // namespace Tandwick
