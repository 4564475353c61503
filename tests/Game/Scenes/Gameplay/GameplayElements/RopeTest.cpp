/*
 * Checks the life of a rope: building, cutting by trail, circle, point or replay, changing its
 * length, and the lines that draw it. Most tests start from LoadStraightRope, whose ten links of
 * length 1 make a height easy to turn into a link number: a cut at -4.5 hits link 5. Cuts are
 * observed through the returned flag, cutLink and collected events, and the pieces then fade until
 * the rope destroys itself. The last test compares pictures from two runtimes that differ in when
 * they draw.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSystem.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeCutter.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeVisual.h"
#include "Support/LevelTest.h"

namespace Tandwick {
namespace {

class Ropes : public LevelTest {
protected:
    /// A weightless rope from (0, 0) straight down to (0, -10), built.
    Rope& LoadStraightRope(std::string_view fields = "") {
        // The given fields stand before others in the same object, so text that is not empty has
        // to end with a comma.
        LoadObjects(fmt::format(R"({{"name": "Top"}}, {{"name": "Bottom", "position": [0, -10]}},
            {{"template": "Elements/Rope", "Rope": {{{} "from": "Top", "to": "Bottom", "linkGravityMultiplier": 0}}}})",
                                fields));
        Step();
        return One<Rope>();
    }

    std::vector<Ref<LineRenderer>> Lines() const { return One<Rope>().Object().GetAllInChildren<LineRenderer>(); }
};

TEST_F(Ropes, TrailCutsTheFirstLinkItCrossesWithASmallMargin) {
    struct Case {
        std::vector<Vec2> trail;
        int cutLink;
    };
    // A link number of -1 means no cut. The margin lies between 0.04 and 0.06 and reaches past the
    // top of the rope and behind the start of a trail, but not beyond its end. A single point cuts
    // nothing. The last trail crosses link 8 before link 3, and 3 wins because the links are
    // searched from the top of the rope.
    for (const Case& c : {Case{{{-1, 0.04f}, {1, 0.04f}}, 1}, Case{{{-1, 0.06f}, {1, 0.06f}}, -1},
                          Case{{{0.04f, -0.5f}, {1, -0.5f}}, 1}, Case{{{1, -0.5f}, {0.04f, -0.5f}}, -1},
                          Case{{{0, -3}}, -1}, Case{{{-1, -7.5f}, {1, -7.5f}, {1, -2.5f}, {-1, -2.5f}}, 3}}) {
        Rope& rope = LoadStraightRope();
        EXPECT_EQ(rope.Cut(c.trail, false), c.cutLink >= 0);
        EXPECT_EQ(rope.cutLink(), c.cutLink);
    }
}

TEST_F(Ropes, SwipeCutsOnceAndThePiecesFadeAway) {
    // Both are references to lists that fill while the test runs, so they are read after the
    // swipes.
    const auto& cuts = Collect<OnRopeCut>();
    const auto& swipes = Collect<RopeCutEvent>();
    // Held as a Ref because the rope destroys itself before the test ends.
    const Ref<Rope> rope = LoadStraightRope();
    Swipe({-2, -4.5f}, {2, -4.5f});
    // Would hit link 2, but a rope that is already cut ignores it and raises no second event.
    Swipe({-2, -1.5f}, {2, -1.5f});
    EXPECT_EQ(rope->cutLink(), 5);
    EXPECT_EQ(cuts.size(), 1u);
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].id, 0);
    EXPECT_EQ(swipes[0].cutLink, 5);
    ASSERT_EQ(Lines().size(), 2u);
    // The drawn pieces end clear of the cut link, which spanned -4 to -5.
    EXPECT_GT(Lines()[0]->points.back().y, -4);
    EXPECT_LT(Lines()[1]->points.back().y, -5.5f);

    Step(60);
    EXPECT_FALSE(rope);
    // The points of the two ends outlive the rope, while its inner points and all constraints are
    // gone.
    EXPECT_EQ(One<ConstraintSystem>().points().size(), 2u);
    EXPECT_TRUE(One<ConstraintSystem>().constraints().empty());
}

TEST_F(Ropes, OnlyForceCutsAnUncuttableOne) {
    const auto& swipes = Collect<RopeCutEvent>();
    Rope& rope = LoadStraightRope(R"("isCuttable": false,)");
    Swipe({-2, -4.5f}, {2, -4.5f});
    EXPECT_FALSE(rope.CutWithCircle({0.5f, -3.5f}, 0.6f, false));
    // The circle is centred 0.5 beside the rope, so a radius of 0.6 reaches it from about -3.17 to
    // -3.83, within link 4.
    EXPECT_TRUE(rope.CutWithCircle({0.5f, -3.5f}, 0.6f, true));
    EXPECT_EQ(rope.cutLink(), 4);
    // A blade's cut is no swipe's.
    EXPECT_TRUE(swipes.empty());
}

TEST_F(Ropes, EitherEndCanBeReleased) {
    // Releasing an end is a cut beyond the links: 0 before the first and 11 after the tenth. An
    // inner point is refused, and as the rope stays in one piece, one line remains.
    for (const auto& [end, cutLink] : {std::pair{"Top", 0}, {"Bottom", 11}}) {
        Rope& rope = LoadStraightRope();
        EXPECT_FALSE(rope.Cut(*rope.links()[3], false));
        EXPECT_TRUE(rope.Cut(PointOf(end), false));
        EXPECT_EQ(rope.cutLink(), cutLink);
        EXPECT_EQ(Lines().size(), 1u);
    }
}

TEST_F(Ropes, TrailCutsARopeThatSwingsIntoItUntilItExpires) {
    for (const auto& [waitSteps, isCut] : {std::pair{0, true}, {70, false}}) {
        Rope& rope = LoadStraightRope();
        Press({2, -2});
        MoveFinger({4, -2});
        Step(waitSteps);
        // The straight line from the top to the new end crosses height -2 at about x 2.67, inside
        // the trail from 2 to 4. The finger is still down, so after 70 steps it is the age of the
        // trail that prevents the cut.
        PointOf("Bottom").PlaceAt({8, -6});
        Step(10);
        EXPECT_EQ(rope.IsCut(), isCut);
        Release();
    }
}

TEST_F(Ropes, BadReplayedCutsCutNothing) {
    Rope& rope = LoadStraightRope();
    One<RopeCutter>().OnHintRopeCut({.ropeId = 5, .chainLink = 1});
    // The rope exists, but 12 lies past 11, the release of the lower end, so the request is
    // dropped.
    One<RopeCutter>().OnHintRopeCut({.ropeId = 0, .chainLink = 12});
    EXPECT_FALSE(rope.IsCut());
    EXPECT_EQ(CountLogged("[Hints] Failed to find rope 5"), 1);
}

TEST_F(Ropes, PullStopsAtTheMinimumAndTheStretchShows) {
    Rope& rope = LoadStraightRope();
    EXPECT_EQ(Lines()[0]->material.GetFloat("_Stretch"), 0);
    // 10 becomes 8. The next pull asks for 9 more and is held at 5, which still counts as
    // shortening, while the last finds the rope at its minimum and returns false.
    EXPECT_TRUE(rope.Pull(2, 5));
    EXPECT_FLOAT_EQ(rope.CurrentStretch(), 10 / 8.0f);
    EXPECT_TRUE(rope.Pull(9, 5));
    EXPECT_FALSE(rope.Pull(1, 5));
    EXPECT_FLOAT_EQ(rope.CurrentStretch(), 2);
    Step(30);
    EXPECT_EQ(Lines()[0]->material.GetFloat("_Stretch"), 1);
}

TEST_F(Ropes, AFadingLineEndsWhereItsShareOfTheMeasuredCurveRunsOut) {
    LoadStraightRope();
    // A copy, because the line is redrawn in the next step and a reference would then show the
    // faded points.
    const std::vector<Vec3> whole = Lines()[0]->points;
    // Two points would leave nothing to measure once the last stretch is left out.
    ASSERT_GE(whole.size(), 3u);
    // The measure leaves out the last stretch of the curve.
    float measured = 0.0f;
    for (std::size_t i = 1; i + 1 < whole.size(); ++i) {
        measured += Distance(whole[i - 1], whole[i]);
    }
    One<Rope>().Object().GetInChildren<RopeVisual>()->looks.SetDisappearing(0.5f);
    Step();
    const std::vector<Vec3>& faded = Lines()[0]->points;
    float drawn = 0.0f;
    for (std::size_t i = 1; i < faded.size(); ++i) {
        drawn += Distance(faded[i - 1], faded[i]);
    }
    EXPECT_NEAR(drawn, measured * 0.5f, 1e-4f);
    EXPECT_LT(faded.size(), whole.size());
}

TEST_F(Ropes, CandyHangsAsLowAsTheChangedLengthAndLinksGetHeavierWithinLimits) {
    LoadObjects(
        R"({"template": "Elements/Hook", "position": [0, 10]}, {"template": "Elements/Candy", "position": [0, 6]},
                   {"template": "Elements/Rope", "Rope": {"from": "Hook", "to": "Candy"}})");
    Step();
    Rope& rope = One<Rope>();
    // Strong damping lets the candy come to rest within the 300 steps.
    PointOf("Candy").drag = 0.9f;
    for (const float length : {9.5f, 3.0f}) {
        rope.ChangeLength(length);
        Step(300);
        EXPECT_NEAR(PointOf("Candy").position.y, 10 - length, 0.7f);
        // The number of points is the same at 9.5 and at 3, so shortening changes the links and
        // does not remove them.
        EXPECT_EQ(rope.links().size(), 11u);
        EXPECT_TRUE(rope.IsTighten());
    }
    // The second argument is the limit: the mass stops at 0.5 on the way up. On the way down it
    // stops at the rope's own link mass even with a limit of -1.
    rope.ChangeLinksMass(1, 0.5f);
    EXPECT_EQ(rope.links()[2]->mass, 0.5f);
    rope.ChangeLinksMass(-1, -1);
    EXPECT_EQ(rope.links()[2]->mass, rope.LinkMass());
}

TEST_F(Ropes, LosingAnEndCountsAsOneCutInTheNextStep) {
    const auto& cuts = Collect<OnRopeCut>();
    Rope& rope = LoadStraightRope();
    Level().Object().FindInChildren("Bottom")->Destroy();
    // A frame of 0.1 seconds holds several steps, so a loss reported again in a later step would
    // show up as a second event.
    RunFrame(0.1f);
    EXPECT_EQ(cuts.size(), 1u);
    EXPECT_TRUE(rope.IsCut());
    // No link was cut, so the number stays at -1 although the rope counts as cut. Code that needs
    // to know about a cut has to ask IsCut.
    EXPECT_EQ(rope.cutLink(), -1);
    EXPECT_FALSE(rope.HoldsElement(*Level().Object().FindInChildren("Top")));
}

/// Plays a rope that is shortened and cut in a runtime that draws every frame or in one that draws only when asked,
/// as the level tool's, and notes its lines whenever a picture is drawn.
class RopePlaythrough final : public LevelTest {
public:
    explicit RopePlaythrough(bool drawsEveryFrame) : LevelTest({.drawsEveryFrame = drawsEveryFrame}) {}

    // Two numbers for each point, then alpha, texture scale and stretch for each line, all in one
    // flat list so that two runs compare with one equality.
    std::vector<float> looks;
    /// How many visuals the level held before each picture.
    std::vector<std::size_t> visuals;

    void Play() {
        LoadObjects(
            R"({"template": "Elements/Hook", "position": [0, 10]}, {"template": "Elements/Candy", "position": [4, 5]},
               {"template": "Elements/Rope", "Rope": {"from": "Hook", "to": "Candy"}})");
        for (int frame = 0; frame < 90; ++frame) {
            if (frame == 12) {
                One<Rope>().ChangeLength(5);
            } else if (frame == 40) {
                Swipe({-3, 7}, {5, 7});
            }
            Step();
            // Nine pictures, at frames 7, 17 and so on to 87: one before the shortening at 12 and
            // three before the cut at 40.
            if (frame % 10 == 7) {
                Look();
            }
        }
    }

private:
    // GoogleTest leaves this method pure virtual, and the class is created by hand here, so it
    // needs an empty body.
    void TestBody() override {}

    void Look() {
        // Counted before the draw is prepared, since preparing it is what creates the missing
        // visuals.
        visuals.push_back(Level().Object().GetAllInChildren<RopeVisual>().size());
        if (!Runtime::Settings().drawsEveryFrame) {
            SceneManager::Get().PrepareDraw();
        }
        for (const Ref<LineRenderer>& line : Level().Object().GetAllInChildren<LineRenderer>()) {
            for (const Vec3& point : line->points) {
                looks.insert(looks.end(), {point.x, point.y});
            }
            looks.insert(looks.end(), {line->color.Evaluate(0).a, line->material.textureScale.x,
                                       line->material.GetFloat("_Stretch")});
        }
    }
};

TEST(UndrawnRopeTest, IsMadeForAPictureAndLooksAsInARuntimeThatDrawsEveryFrame) {
    const auto play = [](bool drawsEveryFrame) {
        RopePlaythrough playthrough(drawsEveryFrame);
        playthrough.Play();
        return std::pair(playthrough.visuals, playthrough.looks);
    };
    const auto [drawnVisuals, drawn] = play(true);
    const auto [undrawnVisuals, undrawn] = play(false);
    // Index 4 is the first picture after the cut. The drawing runtime already has a visual for
    // each piece, while the other still has one until its draw is prepared. By the last two
    // pictures the pieces are gone.
    EXPECT_THAT(drawnVisuals, testing::ElementsAre(1, 1, 1, 1, 2, 2, 2, 0, 0));
    EXPECT_THAT(undrawnVisuals, testing::ElementsAre(0, 1, 1, 1, 1, 2, 2, 0, 0));
    // Guards the comparison below, which two empty lists would pass.
    EXPECT_GT(drawn.size(), 100u);
    EXPECT_EQ(undrawn, drawn);
}

}  // namespace
}  // namespace Tandwick
