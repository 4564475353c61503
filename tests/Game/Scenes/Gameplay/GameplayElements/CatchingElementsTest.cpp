/*
 * Checks the elements that catch, hold or carry the candy: bubbles, cannons, chutes, lanterns,
 * paths, hands, ghosts and suction cups, alone and where two of them compete for it. The first
 * group loads a candy beside other elements, under a displaced root, and advances by counted
 * steps, since cooldowns and queued turns depend on exact counts. The second group runs with the
 * level maker's dotted previews turned on and checks their shape. At the end one level is played
 * in two kinds of runtime, one that draws each frame and one that draws on request, and both must
 * give the same picture and the same candy position.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSystem.h"
#include "Game/Scenes/Gameplay/GameplayElements/BambooChute/BambooChute.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/Bubble.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/MultiCandyCameraTracker.h"
#include "Game/Scenes/Gameplay/GameplayElements/Cannon/Cannon.h"
#include "Game/Scenes/Gameplay/GameplayElements/Ghost/Ghost.h"
#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHook.h"
#include "Game/Scenes/Gameplay/GameplayElements/Lantern/Lantern.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPath.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPathTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandSegment.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/SuctionCup/SuctionCup.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Modules/EventBus/EventBus.h"
#include "Support/LevelTest.h"

namespace Tandwick {
namespace {

// A straight path along y 0 from x -6 to 6, through the origin where the tests put the candy.
constexpr std::string_view kLevelPath = R"({"template": "Elements/MagicPath", "children": [
    {"template": "Elements/PathPoint", "position": [-6, 0]}, {"template": "Elements/PathPoint", "position": [6, 0]}]})";

class Catchers : public LevelTest {
protected:
    /// With a candy at the origin, under a root that the camera has moved.
    void LoadWithCandy(std::string_view objects) {
        LoadObjects(fmt::format(R"({{"template": "Elements/Candy"}}, {})", objects));
        DisplaceRoot();
    }

    // Looked up on each call, because a load or a merge replaces the candy, and a stored reference
    // would be left pointing at the old one.
    MaterialPoint& Sweet() const { return One<Candy>().materialPoint(); }

    void ExpectCandyAt(Vec2 position) const {
        EXPECT_LT(Distance(Sweet().position, position), 1e-3f) << Sweet().position.x << ", " << Sweet().position.y;
    }
};

TEST_F(Catchers, OneBubbleLiftsAgainstGravityAndPopsOnce) {
    int activations = 0;
    // Subscribed once, before either level is loaded, so the count runs on through both: 1 after
    // the pop and 2 after the meal.
    const Subscription counting = EventBus::Subscribe<OnBubbleActivatedEvent>([&] { ++activations; });
    LoadWithCandy(R"({"template": "Elements/Bubble"}, {"template": "Elements/Bubble", "position": [1, 0]})");
    Step(60);
    EXPECT_EQ(ObjectTracker::Count<Bubble>(), 1);
    // The velocity is a distance per step, and times 60 it is about 5.1 units a second.
    EXPECT_NEAR(Sweet().velocity().y * 60, 5.1f, 0.1f);
    // Gravity now points up, so a lift that works against it must push the candy down.
    One<ConstraintSystem>().SetGravity({0, 1});
    Step(60);
    EXPECT_LT(Sweet().velocity().y, 0);

    // A tap 3 units away misses the bubble and must not pop it.
    Tap(Sweet().position + Vec2(3, 0));
    EXPECT_EQ(activations, 0);
    Bubble& bubble = One<Bubble>();
    bubble.OnTouchDown(0, Sweet().position);
    // The bubble has popped but no step has run since, so a second finger can still reach it. It
    // must be refused and cause no second event.
    EXPECT_FALSE(bubble.OnTouchDown(1, Sweet().position));
    EXPECT_EQ(activations, 1);
    // The bubble had changed the candy's mass and drag, and popping must give back both.
    EXPECT_EQ(Sweet().mass, 1);
    EXPECT_EQ(Sweet().drag, 1);

    LoadWithCandy(R"({"template": "Elements/Bubble"}, {"template": "Elements/Glumph", "position": [0, 5]})");
    Step(120);
    EXPECT_TRUE(IsWon());
    EXPECT_EQ(activations, 2) << "eating it in the bubble counts, and the bubble's own end does not";
    EXPECT_FALSE(ObjectTracker::Exists<Bubble>());
}

TEST_F(Catchers, LiftWeakensNearTheTopBorder) {
    // There is no bubble here. The hook only fills the list, and the force is applied straight to
    // the candy's target.
    LoadWithCandy(R"({"template": "Elements/Hook"})");
    for (const auto& [height, lift] : {std::pair(0.0f, 1.0f), {13.5f, 0.875f}, {17.0f, 0.75f}, {19.5f, 1.0f}}) {
        Sweet().PlaceAt({0, height});
        One<BubbleTarget>().ApplyLiftingForce(1);
        // The force moves the position itself, so with a force of 1 the distance gained is the
        // factor at that height. It falls to 0.875 and then 0.75 towards the top, and is whole
        // again at 19.5.
        EXPECT_NEAR(Sweet().position.y - height, lift, 1e-4f) << height;
    }
}

TEST_F(Catchers, MergedCandyInheritsOneBubbleOrTheHand) {
    constexpr std::string_view kHalves = R"({"template": "Elements/CandyLeft", "position": [-0.7, 0]},
        {"template": "Elements/CandyRight", "position": [0.7, 0]},
        {"template": "Elements/Bubble", "position": [2.5, 0]},)";
    LoadObjects(fmt::format(R"({} {{"template": "Elements/Bubble", "position": [-2.5, 0]}})", kHalves));
    Step(30);
    ASSERT_TRUE(One<Candy>().isWhole());
    EXPECT_EQ(ObjectTracker::Count<Bubble>(), 1);
    EXPECT_TRUE(Bubble::FindHolding(One<Candy>().Object()));
    // A candy on its own has a mass of 1, as the pop above shows, so 4 shows that the merged one
    // is under its bubble's effect.
    EXPECT_EQ(Sweet().mass, 4);

    // The hand is 5 long, so from x -5.7 it reaches the left half at -0.7. The whole candy must
    // stay there and not at the middle, and the hand leaves no bubble on it.
    LoadObjects(fmt::format(R"({} {{"template": "Elements/RoboHand", "position": [-5.7, 0]}})", kHalves));
    Step(30);
    ASSERT_TRUE(One<Candy>().isWhole());
    EXPECT_TRUE(RoboHandTarget::FindHolder(One<Candy>().Object()));
    EXPECT_FALSE(ObjectTracker::Exists<Bubble>());
    ExpectCandyAt({-0.7f, 0});
}

TEST_F(Catchers, CannonFiresAlongThePathItShowedAndThenCoolsDown) {
    LoadWithCandy(R"({"template": "Elements/Cannon", "rotation": -90})");
    Step();
    ExpectCandyAt({1.8f, 0});
    // A copy, taken before the shot, since the line is free to change afterwards.
    const std::vector<Vec3> shown = Named<LineRenderer>("Trajectory").points;
    One<Cannon>().LaunchTarget();
    Step(5);
    // The line has one point per step, counted from the holding spot at 1.8, so five steps after
    // the launch the candy must be on point 5.
    ExpectCandyAt(Vec2(1.8f, 0) + Vec2(shown.at(5)));

    for (int step = 6; step <= 31; ++step) {
        // The candy is put back into the cannon's reach before every step. It must be refused up
        // to step 30 and caught at step 31, so the cannon rests for 30 full steps.
        Sweet().PlaceAt({-1, 0});
        Step();
        EXPECT_EQ(One<CannonTarget>().isInsideCannon, step == 31) << step;
    }
    // The first catch, right after loading, put the candy on its spot within one step. This one
    // covers only 0.3 of the way in its first step, from -1 to -0.7.
    EXPECT_NEAR(Sweet().position.x, -0.7f, 0.01f) << "a later catch glides";

    LoadWithCandy(R"({"template": "Elements/Cannon", "Cannon": {"shotForce": 0}})");
    // With neither force nor gravity the predicted shot never leaves the spot, so the line needs a
    // limit of its own to end at all.
    One<ConstraintSystem>().SetGravity({});
    Step();
    EXPECT_LT(Named<LineRenderer>("Trajectory").points.size(), 1000u);
}

TEST_F(Catchers, ChuteCutsHidesAndThrowsWithTheBubbleStillOn) {
    LoadWithCandy(R"({"template": "Elements/Bubble"}, {"template": "Elements/Hook", "position": [0, -1]},
        {"template": "Elements/Rope", "Rope": {"from": "Hook", "to": "Candy", "ropeLength": 5}},
        {"template": "Elements/BambooChute", "position": [0, 4], "rotation": -90, "BambooChute": {"holeWidth": 5}})");
    // The bubble lifts the candy up into the chute at y 4. The loop gives up after 120 steps, and
    // the assertion then stops the test.
    for (int left = 120; left > 0 && !One<BambooChuteTarget>().isHidden(); --left) {
        Step();
    }
    ASSERT_TRUE(Sweet().pinned());
    EXPECT_TRUE(One<Rope>().IsCut());
    // The bubble's film changes its drawing order while the candy is inside the chute, and must
    // have its usual 22 again once the candy is out.
    EXPECT_EQ(Named<SpriteRenderer>("Film").sortingOrder, 47);
    // Touches the chute while the candy is in it. The angle must stay at 270, which is the -90 of
    // the level, and the candy must still leave to the right.
    One<BambooChute>().OnTouchDown(0, {0, 4});
    Step(26);
    EXPECT_GT(Sweet().position.x, 1);
    EXPECT_NEAR(One<BambooChute>().angle(), 270, 1e-3f) << "a full chute does not turn";
    // The candy also shrinks on its way through, and these steps let it grow back to full size.
    Step(30);
    EXPECT_EQ(Named<SpriteRenderer>("Film").sortingOrder, 22);
    EXPECT_EQ(One<Candy>().Object().LocalScale().x, 1);
    EXPECT_TRUE(One<BubbleTarget>().insideBubble());
}

TEST_F(Catchers, TurnsQueueOnlyNearTheEndOfTheLast) {
    LoadObjects(R"({"template": "Elements/BambooChute"})");
    for (const int wait : {4, 9, 40}) {
        EXPECT_FALSE(One<BambooChute>().OnTouchDown(0, {}));
        Step(wait);
    }
    // Three touches give two quarter turns. The one after 4 steps comes too early in the first
    // turn and is lost, and the one 9 steps later is near its end and is queued.
    EXPECT_EQ(One<BambooChute>().angle(), 180);

    LoadObjects(R"({"template": "Elements/RoboHand", "RoboHandSegment": {"angle": -90}})");
    Step();
    for (const int wait : {10, 20, 60}) {
        EXPECT_FALSE(One<RoboHandSegment>().OnTouchDown(0, {}));
        Step(wait);
    }
    // The same rule with a slower turn: of touches at steps 0, 10 and 30 the second is lost. Two
    // quarter turns take the arm from -90 to straight up, with its end at (0, 5).
    EXPECT_LT(Distance(One<RoboHandSegment>().positionEnd(), {0, 5}), 1e-4f);
}

TEST_F(Catchers, LanternsShareTheCandyAndTheTappedOneWaitsASecond) {
    LoadWithCandy(R"({"template": "Elements/Bubble"}, {"template": "Elements/Lantern"},
        {"template": "Elements/Lantern", "name": "Far", "position": [6, 8]})");
    Step(2);
    EXPECT_FALSE(ObjectTracker::Exists<Bubble>());
    // One candy is in both lanterns at once, so the camera's point lies halfway between (0, 0) and
    // (6, 8).
    EXPECT_EQ(One<MultiCandyCameraTracker>().Object().LocalPosition2D(), Vec2(3, 4));

    // Without gravity the freed candy stays at the tapped lantern, which would catch it again at
    // once if it did not wait.
    One<ConstraintSystem>().SetGravity({});
    Press({6, 8});
    ExpectCandyAt({6, 8});
    Step(59);
    EXPECT_FALSE(Named<Lantern>("Lantern").isFull());
    // Sixty steps make the second. Once the tapped lantern takes the candy back, the other one is
    // full again too, because they share it.
    Step();
    EXPECT_TRUE(Named<Lantern>("Lantern").isFull());
}

TEST_F(Catchers, PathCarriesABubbleLevelAndGivesGravityBack) {
    LoadWithCandy(fmt::format(R"({{"template": "Elements/Bubble"}}, {})", kLevelPath));
    Step(20);
    // The bubble would lift the candy, but on the path it must keep to the level line while it is
    // carried to the right.
    EXPECT_NEAR(Sweet().position.y, 0, 1e-3f);
    EXPECT_GT(Sweet().position.x, 1);

    const Material& band = Named<MeshRenderer>("Band").material;
    for (const bool paused : {true, false}) {
        Simulation().SetPaused(paused);
        // The paused run may be long, as nothing moves in it. The other is short, so that the
        // candy is still on the path for the checks that follow.
        RunSeconds(paused ? 1 : 0.05f);
        EXPECT_EQ(band.GetVector("_Path_Speed") == Vec4(0), paused);
        EXPECT_EQ(Named<AudioSource>("MagicPath").IsPlaying(), !paused);
    }
    Step(60);
    EXPECT_FALSE(One<MagicPathTarget>().captured());
    // Once past the end at x 6 the candy has its own multiplier back, and it rises again in its
    // bubble.
    EXPECT_EQ(Sweet().gravityMultiplier, 0.75f);
    EXPECT_GT(Sweet().position.y, 0.5f);
}

TEST_F(Catchers, PathWidthFollowsItsKeyPoints) {
    const std::vector<PathGeometry::KeyPoint> points{{{0, 0, 0}, 1}, {{2, 0, 0}, 3}, {{8, 0, 0}, 2}};
    const PathGeometry path(points, {});
    // The key points at x 0, 2 and 8 lie at t 0, 0.25 and 1, and the width runs evenly between
    // them: t 0.125 is halfway from 1 to 3, and 0.625 halfway from 3 to 2. Beyond the ends the end
    // widths hold.
    for (const auto& [t, width] :
         {std::pair(-1.0f, 1.0f), {0.125f, 2.0f}, {0.25f, 3.0f}, {0.625f, 2.5f}, {2.0f, 2.0f}}) {
        EXPECT_NEAR(path.PathWidth(t), width, 0.02f) << t;
    }
    // The central spline is 2 longer than the 8 units between the outer key points.
    EXPECT_NEAR(path.centralSpline().Length(), 10, 0.01f);
    // A single key point makes no path.
    EXPECT_THROW(PathGeometry(std::span(points).first(1), {}), std::invalid_argument);
}

TEST_F(Catchers, APointFarOutsideAPathIsOutsideWhereverItComesNearest) {
    // A narrow band that turns three corners, and so bulges out beyond the box of its key points.
    const std::vector<PathGeometry::KeyPoint> points{
        {{-8, -6, 0}, 0.25f}, {{8, -6, 0}, 0.5f}, {{8, 6, 0}, 0.25f}, {{-8, 6, 0}, 0.25f}};
    const PathGeometry path(points, {});
    int far = 0;
    for (float x = -14; x <= 14; x += 0.25f) {
        for (float y = -14; y <= 14; y += 0.25f) {
            const Spline::Nearest nearest = path.shortCentralSpline().NearestTo({x, y, 0});
            // The quick answer may miss points that are outside, but it must never claim one that
            // the band covers. Each claim is therefore compared with the exact distance to the
            // spline and the width at the nearest place.
            if (path.IsFarOutside({x, y})) {
                ++far;
                EXPECT_GT(nearest.distance, path.PathWidth(nearest.t)) << x << ", " << y;
            }
        }
    }
    // It spares the search for most of the page, but never for a point inside the box of the band.
    EXPECT_GT(far, 113 * 113 / 3);
    EXPECT_FALSE(path.IsFarOutside({0, 0}));
    // A path without any points has no box to be outside of, so even a distant point gets no
    // claim.
    EXPECT_FALSE(PathGeometry().IsFarOutside({100, 100}));
}

TEST_F(Catchers, PathEdgesWidenAwayFromTheirCentrePointsButNotFromAPointOfNoWidth) {
    const std::vector<PathGeometry::KeyPoint> points{{{0, 0, 0}, 0}, {{4, 0, 0}, 1}, {{8, 0, 0}, 1}};
    const PathGeometry path(points, {.width = 0.5f});
    for (const Spline* edge : {&path.leftSpline(), &path.rightSpline()}) {
        // The extra width of 0.5 is added to a key point's own: 1 becomes 1.5 at x 4. A point of
        // width 0 stays at 0, so both edges run through it.
        EXPECT_NEAR(edge->NearestTo({0, 0, 0}).distance, 0, 0.01f);
        EXPECT_NEAR(edge->NearestTo({4, 0, 0}).distance, 1.5f, 0.01f);
    }
}

TEST_F(Catchers, HoldersLetGoOfABodyThatIsGone) {
    // Lets the holder take the candy, breaks the candy, and expects the holder to be empty 40
    // steps later. The check before the break matters, as a holder that never caught anything
    // would pass the last one.
    const auto loseCandyIn = [this](std::string_view holder, const std::function<bool()>& isHolding) {
        LoadWithCandy(holder);
        Step(6);
        EXPECT_TRUE(isHolding()) << holder;
        One<Candy>().DestroyCandy();
        Step(40);
        EXPECT_FALSE(isHolding()) << holder;
    };
    loseCandyIn(R"({"template": "Elements/Lantern"})", [] { return One<Lantern>().isFull(); });
    loseCandyIn(R"({"template": "Elements/RoboHand", "position": [-5, 0]})",
                [] { return One<RoboHandSegment>().isHoldingSomething(); });
    loseCandyIn(kLevelPath, [this] { return Named<AudioSource>("MagicPath").IsPlaying(); });
    loseCandyIn(R"({"template": "Elements/BambooChute", "position": [0, -1.85]})", [this] {
        // A chute does not tell whether it is full, so the question is put by a touch: a full one
        // stays at angle 0, and an empty one turns. Asking thus changes the chute.
        Tap({0, -1.85f});
        return One<BambooChute>().angle() == 0;
    });
}

TEST_F(Catchers, SuctionCupComesOffOnlyUnderTheFingerAndIsHarderToCatchBesideABubble) {
    LoadWithCandy(R"({"template": "Elements/Bubble"}, {"template": "Elements/SuctionCup", "position": [6, 6]})");
    const SuctionCup& cup = Named<SuctionCup>("SuctionCup");
    const MaterialPoint& point = PointOf("SuctionCup");
    // A swipe that begins on the cup and leaves it does not loosen it; a tap that stays does.
    Swipe({6, 6}, {6, 9});
    EXPECT_TRUE(cup.IsSticky());
    Tap({6, 6});
    Step(10);
    EXPECT_LT(point.position.y, 5.9f);

    // At 2.6 to the side the tap is too far off while the candy has a bubble. After the pop the
    // same tap makes the cup stick.
    Tap(point.position + Vec2(2.6f, 0));
    EXPECT_FALSE(cup.IsSticky());
    One<Bubble>().Pop(false);
    Tap(point.position + Vec2(2.6f, 0));
    // A copy, since point goes on following the cup. The comparison is exact, because a cup that
    // sticks may not move at all.
    const Vec2 stuckAt = point.position;
    Step(10);
    EXPECT_EQ(point.position, stuckAt);
}

TEST_F(Catchers, GhostKeepsAnElementThatHoldsTheCandyAndReturnsWhenItIsSpent) {
    LoadWithCandy(R"({"template": "Elements/Ghost", "position": [0, 1]})");
    const Ghost& ghost = One<Ghost>();
    Tap({0, 1});
    Step(30);
    ASSERT_TRUE(One<BubbleTarget>().insideBubble());
    // The tap pops the ghost's own bubble. Its element is spent, so the ghost returns to option 0.
    Tap(Sweet().position);
    EXPECT_FALSE(One<BubbleTarget>().insideBubble());
    EXPECT_EQ(ghost.currentOption(), 0);

    // Takes the candy out of the bubble's reach, so that the next taps can pass on from option 1
    // to the hook.
    Sweet().PlaceAt({0, -3});
    Tap({0, 1});
    Tap({0, 1});
    Tap({0, 1});
    // The taps go from 0 to 1 and from 1 to 2. The third changes nothing, because the hook holds
    // the candy by now.
    EXPECT_EQ(ghost.currentOption(), 2);
    // The swipe passes between the hook and the candy and cuts the rope, which spends the hook and
    // brings the ghost back.
    Swipe({-2.5f, -1.5f}, {2.5f, -1.5f});
    EXPECT_EQ(ghost.currentOption(), 0);
    EXPECT_FALSE(ObjectTracker::Exists<GrabbingHook>());
}

TEST_F(Catchers, HandPopsTheBubbleKeepsTheCandyFromACannonAndPassesItOn) {
    LoadWithCandy(R"({"template": "Elements/Bubble"}, {"template": "Elements/Cannon", "position": [0, 2]},
        {"template": "Elements/RoboHand", "name": "Post", "position": [-4, 4],
         "RoboHandSegment": {"length": 4, "angle": -90, "rotatable": false}},
        {"template": "Elements/RoboHand", "name": "Giver",
         "RoboHandSegment": {"previousSegment": "Post", "length": 4, "angle": 90}},
        {"template": "Elements/RoboHand", "name": "Taker", "position": [-4, -9], "RoboHandSegment": {"angle": 90}})");
    Step(5);
    EXPECT_FALSE(ObjectTracker::Exists<Bubble>());
    // The cannon at (0, 2) has the held candy in its reach and must leave it to the hand.
    EXPECT_FALSE(One<CannonTarget>().isInsideCannon);
    ExpectCandyAt({0, 0});

    // A quarter turn about (-4, 0) swings the giver's end from (0, 0) to (-4, -4), where the
    // taker's end waits and takes the candy.
    Tap({-4, 0});
    Step(90);
    EXPECT_FALSE(Named<RoboHandSegment>("Giver").isHoldingSomething()) << "it waits for its reach to empty";
    EXPECT_TRUE(Named<RoboHandSegment>("Taker").isHoldingSomething());
    ExpectCandyAt({-4, -4});

    Tap({-4, -4});
    Step(40);
    // The taker has let go, and the giver, though its end is right there, did not catch the candy
    // again, so it falls.
    EXPECT_LT(Sweet().position.y, -8);
}

class CatchersWhileAuthoring : public LevelTest {
protected:
    // The setting goes to the base class, so that it holds before any level is loaded.
    CatchersWhileAuthoring() : LevelTest({.isAuthoring = true}) {}

    /// The dotted lines drawn under an object, each as its points in level space.
    static std::vector<std::vector<Vec2>> Drawn(const SceneObject& under) {
        std::vector<std::vector<Vec2>> lines;
        for (const Ref<LineRenderer>& line : under.GetAllInChildren<LineRenderer>()) {
            // Other lines, such as a cannon's trajectory, are not previews and are skipped by
            // name.
            if (line->Object().Name() == "PathPreview") {
                std::vector<Vec2>& points = lines.emplace_back();
                for (const Vec3& point : line->points) {
                    // A line's points are in its own object's space. Converting them lets the
                    // tests give plain level positions for turned and scaled elements.
                    points.push_back(LevelSpace::PositionOf(line->Object(), Vec2(point)));
                }
            }
        }
        return lines;
    }

    static bool IsAllAt(const std::vector<Vec2>& points, const std::function<bool(Vec2)>& isRight) {
        // An empty list would satisfy all_of, so a line that was never drawn has to be ruled out
        // by its size.
        return points.size() > 2 && std::ranges::all_of(points, isRight);
    }
};

TEST_F(CatchersWhileAuthoring, CannonShowsItsReachAndItsHoldAndPathItsBand) {
    LoadObjects(R"({"template": "Elements/Cannon", "position": [2, 3], "rotation": -90, "scale": 0.5})");
    Step();
    const auto cannon = Drawn(One<Cannon>().Object());
    ASSERT_EQ(cannon.size(), 2u);
    // The reach is a circle of radius 2.3 around the cannon, and the hold a small one 1.8 ahead of
    // it, at 2 + 1.8 = 3.8. That is the same 1.8 as for the cannon of full size above, so the
    // scale of 0.5 does not shorten it.
    EXPECT_TRUE(IsAllAt(cannon[0], [](Vec2 p) { return std::abs(Distance(p, {2, 3}) - 2.3f) < 1e-3f; }));
    EXPECT_TRUE(IsAllAt(cannon[1], [](Vec2 p) { return std::abs(Distance(p, {3.8f, 3}) - 0.1f) < 1e-3f; }));

    LoadObjects(kLevelPath);
    Step();
    // The lines are looked for from the path's parent, as they need not lie under the path itself.
    const auto band = Drawn(*One<MagicPath>().Object().Parent());
    ASSERT_EQ(band.size(), 5u) << "the centre, two edges and two key points";
    // The lines come in a fixed order: the centre, the edges at 1.6 and -1.6, and then the rings
    // around the key points.
    for (const auto& [line, y] : {std::pair(0, 0.0f), {1, 1.6f}, {2, -1.6f}}) {
        EXPECT_TRUE(IsAllAt(band[line], [y](Vec2 p) { return std::abs(p.y - y) < 1e-3f && std::abs(p.x) <= 6.001f; }));
        EXPECT_EQ(band[line].front().x, -6);
    }
    EXPECT_TRUE(IsAllAt(band[4], [](Vec2 p) { return std::abs(Distance(p, {6, 0}) - 0.2f) < 1e-3f; }));
}

/// Plays a level with the dotted lines of whoever makes levels, in a runtime that draws every frame or in one that
/// draws only when asked, as the level tool's, and notes what every renderer of the level would draw whenever a picture
/// is drawn: in hierarchy order, where it stands, and its lines, mesh and colour. A magic path's sparks are left out:
/// they are scattered for the first picture and drift by the time gone since, so they are alike but not the same bits.
class AuthoringPlaythrough final : public LevelTest {
public:
    AuthoringPlaythrough(bool drawsEveryFrame, std::string_view objects)
        : LevelTest({.isAuthoring = true, .drawsEveryFrame = drawsEveryFrame}), m_objects(objects) {}

    // One flat row of numbers from all pictures, compared as a whole. Both runs must visit the
    // renderers in the same order, and an extra renderer would shift all that follows it.
    std::vector<float> looks;
    /// Of the dotted lines, and of the meshes' vertices, before the first picture was asked for and at each picture.
    std::vector<std::size_t> lines;
    std::vector<std::size_t> meshVertices;
    Vec2 candyAtTheEnd{};

    void Play() {
        LoadObjects(m_objects);
        DisplaceRoot();
        for (int frame = 0; frame < 80; ++frame) {
            Step();
            // Pictures are taken at frames 3, 23, 43 and 63, so the steps between them run without
            // a request to draw.
            if (frame % 20 == 3) {
                Look();
            }
        }
        candyAtTheEnd = PointOf("Candy").position;
    }

private:
    // The class is created by hand and not through TEST_F, so this only satisfies the pure virtual
    // function of gtest.
    void TestBody() override {}

    // Starts at the parent, so an object that bears the name itself is not under it.
    static bool IsUnder(const SceneObject& object, std::string_view ancestor) {
        for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
            if (above->Name() == ancestor) {
                return true;
            }
        }
        return false;
    }

    // Adds one entry to both lists, which therefore stay equally long.
    void Count() {
        const auto renderers = Level().Object().GetAllInChildren<Renderer>();
        lines.push_back(
            std::ranges::count_if(renderers, [](const auto& line) { return line->Object().Name() == "PathPreview"; }));
        std::size_t vertices = 0;
        for (const Ref<MeshRenderer>& mesh : Level().Object().GetAllInChildren<MeshRenderer>()) {
            vertices += mesh->mesh.vertices.size();
        }
        meshVertices.push_back(vertices);
    }

    void Look() {
        // Counted once before the first request, so the lists get five entries for four pictures,
        // and the first shows whether anything was drawn unasked.
        if (lines.empty()) {
            Count();
        }
        // A runtime that draws on request has to be told to prepare the picture; the other has
        // already done so in its frames.
        if (!Runtime::Settings().drawsEveryFrame) {
            SceneManager::Get().PrepareDraw();
        }
        Count();
        for (const Ref<Renderer>& renderer : Level().Object().GetAllInChildren<Renderer>()) {
            if (IsUnder(renderer->Object(), "Sparks")) {
                continue;
            }
            const Mat4& world = renderer->Object().LocalToWorld();
            // Takes the matrix as 16 floats in a row, so that place, turn and scale are all
            // compared.
            looks.insert(looks.end(), &world[0][0], &world[0][0] + 16);
            looks.push_back(static_cast<float>(renderer->sortingOrder));
            if (const Ref<LineRenderer> line = renderer.As<LineRenderer>()) {
                for (const Vec3& point : line->points) {
                    looks.insert(looks.end(), {point.x, point.y, point.z});
                }
                looks.push_back(line->material.GetFloat("_Rep"));
            } else if (const Ref<MeshRenderer> mesh = renderer.As<MeshRenderer>()) {
                for (const Vertex& vertex : mesh->mesh.vertices) {
                    looks.insert(looks.end(), {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y,
                                               vertex.color.r, vertex.color.a});
                }
                looks.push_back(static_cast<float>(mesh->mesh.indices.size()));
            } else if (const Ref<SpriteRenderer> sprite = renderer.As<SpriteRenderer>()) {
                looks.push_back(sprite->color.a);
            }
        }
    }

    std::string m_objects;
};

TEST(UndrawnAuthoringTest, MagicPathsAndCannonsDrawForAPictureAndLookAsInARuntimeThatDrawsEveryFrame) {
    const auto play = [](bool drawsEveryFrame, std::string_view objects) {
        // Each run has its own playthrough, which is gone before the next one starts, as the
        // settings it reads are global. The results are copied out for that reason.
        AuthoringPlaythrough playthrough(drawsEveryFrame, objects);
        playthrough.Play();
        return std::tuple(playthrough.lines, playthrough.meshVertices, playthrough.looks, playthrough.candyAtTheEnd);
    };
    const struct {
        std::string_view objects;
        std::size_t lines;
        std::size_t meshVertices;
    } levels[] = {
        // The band's centre, two edges and three key points, and its mesh.
        {R"({"template": "Elements/Candy", "position": [-5, 0.5]},
            {"template": "Elements/MagicPath", "position": [1, -2], "rotation": 20, "children": [
              {"template": "Elements/PathPoint", "position": [-6, 1]},
              {"template": "Elements/PathPoint", "position": [0, 3], "MagicPathKeyPoint": {"pathWidth": 2}},
              {"template": "Elements/PathPoint", "position": [6, -1]}]})",
         6, 400},
        // Its reach and its holding spot.
        {R"({"template": "Elements/Candy", "position": [2, 8]},
            {"template": "Elements/Cannon", "position": [2, 3], "rotation": -60, "scale": 0.5})",
         2, 0},
    };
    for (const auto& [objects, lines, meshVertices] : levels) {
        const auto [drawnLines, drawnVertices, drawn, drawnCandy] = play(true, objects);
        const auto [undrawnLines, undrawnVertices, undrawn, undrawnCandy] = play(false, objects);
        EXPECT_THAT(drawnLines, testing::Each(lines)) << objects;
        EXPECT_THAT(drawnVertices, testing::Each(meshVertices)) << objects;
        // Nothing may exist before the first request, and the full number at each of the four
        // pictures. In the runtime that draws each frame even the first entry is full.
        EXPECT_THAT(undrawnLines, testing::ElementsAre(0u, lines, lines, lines, lines)) << objects;
        EXPECT_THAT(undrawnVertices, testing::ElementsAre(0u, meshVertices, meshVertices, meshVertices, meshVertices));
        // Two almost empty rows would also be equal, so this makes sure that there was something
        // to compare.
        EXPECT_GT(drawn.size(), 1000u) << objects;
        // An exact comparison: drawing seldom must give the same numbers as drawing in each frame,
        // and on the next line the candy must not be affected by it either.
        EXPECT_EQ(undrawn, drawn) << objects;
        EXPECT_EQ(undrawnCandy, drawnCandy) << objects;
    }
    // The candy starts at x -5. Without this check, two runs in which the path did nothing would
    // agree as well.
    EXPECT_GT(std::get<3>(play(false, levels[0].objects)).x, -3.0f) << "the path carries the candy";
}

}  // namespace
}  // namespace Tandwick
