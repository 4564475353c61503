/*
 * Checks how the points of a new rope are laid out, by calling InitialRopePoints directly without
 * a level. It takes both ends, the link length and a wanted rope length, and gives the points with
 * the length and stretch in effect. The tests cover straight ropes, sagging ones and spans that
 * are hard to solve.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeOperations.h"

#include <gtest/gtest.h>

namespace Tandwick {
namespace {

using RopeOperations::InitialRopePoints;

TEST(RopeOperations, LaysOutStraightWithoutRoomToSag) {
    struct Case {
        Vec2 to;
        float target, length, stretch;
        std::size_t points;
    };
    // Stretch is the span divided by the length. A target of -1 takes the span itself, 10.4 needs
    // 11 links and so 12 points, and 2 is raised to 4 because the stretch ends at 2.5. The nearly
    // vertical rope of 20 stays straight although it is slack.
    for (const Case& c :
         {Case{{10, 0}, -1, 10, 1, 11}, Case{{10, 0}, 10.4f, 10.4f, 10 / 10.4f, 12}, Case{{10, 0}, 5, 5, 2, 6},
          Case{{10, 0}, 2, 4, 2.5f, 5}, Case{{0.5f, -10}, 20, 20, 0.5006f, 21}, Case{{0, 0}, -1, 0, 1, 1}}) {
        SCOPED_TRACE(c.target);
        const auto layout = InitialRopePoints({0, 0}, c.to, 1, c.target);
        EXPECT_NEAR(layout.length, c.length, 1e-3f);
        EXPECT_NEAR(layout.stretch, c.stretch, 1e-3f);
        EXPECT_EQ(layout.points.size(), c.points);
        EXPECT_EQ(layout.points.back(), c.to);
    }
}

TEST(RopeOperations, SlackRopeSagsOneLinkAtATimeInEitherDirection) {
    for (const Vec2& to : {Vec2{10, 0}, Vec2{-8, -4}}) {
        const auto points = InitialRopePoints({0, 0}, to, 1, 15).points;
        float length = 0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            EXPECT_LT(glm::distance(points[i - 1], points[i]), 1.15f);
            length += glm::distance(points[i - 1], points[i]);
        }
        EXPECT_NEAR(length, 15, 0.2f);
        // The middle has to lie below both ends, also for the end at -4, so the slack hangs down
        // in either direction.
        EXPECT_LT(points[points.size() / 2].y, -4.5f);
    }
}

TEST(RopeOperations, LayoutIsFiniteWhereNoCatenaryFits) {
    for (const Vec2& to : {Vec2{0, 0}, Vec2{300, 0}, Vec2{0.001f, 0}, Vec2{250, -90}}) {
        // The wanted length exceeds the span in all cases, 5 for the zero span and 455 for 300, so
        // the straight layout for taut ropes does not apply.
        const auto layout = InitialRopePoints({0, 0}, to, 1, glm::length(to) * 1.5f + 5);
        EXPECT_TRUE(std::isfinite(layout.length));
        for (const Vec2& point : layout.points) {
            EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y)) << to.x;
        }
    }
}

}  // namespace
}  // namespace Tandwick
