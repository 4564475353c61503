/*
 * Holds the constraint solver to a plain sequential relaxation of the same points, bit for bit,
 * while the web of points and constraints keeps changing. Two smaller tests pin down the numbers
 * themselves: how far gravity moves a point in a step, and how one pass shares a correction
 * between two ends.
 */
#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSolver.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/SequentialRelaxation.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "Game/Scenes/Gameplay/Logic/PhysicsStep.h"

namespace Tandwick {
namespace {

// The returned reference relies on the solver holding the point, since the local pointer ends
// here. A drag of 1 lets a point keep its speed.
MaterialPoint& AddPoint(ConstraintSolver& solver, Vec2 position, float mass = 1.0f) {
    const auto point = std::make_shared<MaterialPoint>();
    point->PlaceAt(position);
    point->mass = mass;
    point->drag = 1.0f;
    solver.AddPoint(point);
    return *point;
}

// Comparing bits is stricter than comparing floats, which would take 0 and -0 as equal.
std::pair<std::uint32_t, std::uint32_t> BitsOf(Vec2 vector) {
    return {std::bit_cast<std::uint32_t>(vector.x), std::bit_cast<std::uint32_t>(vector.y)};
}

TEST(ConstraintSolver, MatchesSequentialRelaxationBitForBitWhileTheWebIsRewired) {
    std::mt19937 dice(7);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(dice); };
    ConstraintSolver solver;
    const auto anyPoint = [&]() -> MaterialPoint& { return *solver.points()[dice() % solver.points().size()]; };
    // Hangs eight new points in a row from a point already in the solver, which therefore must not
    // be empty.
    const auto addChain = [&] {
        MaterialPoint* previous = &anyPoint();
        for (int i = 0; i < 8; ++i) {
            MaterialPoint& point = AddPoint(solver, {between(-9, 9), between(-9, 9)}, between(0.01f, 2));
            point.gravityMultiplier = between(0, 1);
            point.drag = between(0.9f, 1);
            solver.AddConstraint(*previous, point, between(0, 2), dice() % 4 != 0);
            previous = &point;
        }
    };
    AddPoint(solver, {0, 0}).SetPinned(true);

    ConstraintSolver::Settings settings;
    // A round of changes takes 24 steps, so 400 steps make 16 full rounds and the first four
    // changes of another.
    for (int step = 0; step < 400; ++step) {
        // One change at a time, each followed by steady steps, so that a stale schedule shows.
        switch (step % 24) {
            case 0:
                addChain();
                break;
            case 4:
                solver.constraints()[dice() % solver.constraints().size()]->Destroy();
                break;
            case 8:
                anyPoint().Destroy();
                break;
            case 12:
                anyPoint().SetPinned(true);
                break;
            case 16:
                solver.ReplaceConstraints(anyPoint(), AddPoint(solver, {1, 1}));
                break;
            case 20:
                // Gives 0 to 11 iterations, so a step without any relaxation is covered too.
                settings.iterations = static_cast<int>(dice() % 12);
                break;
            case 22:
                solver.constraints()[dice() % solver.constraints().size()]->Distance = between(0, 2);
                anyPoint().mass = between(0.01f, 2);
                break;
        }
        // Built anew before the solver steps, so both start from the same state and a mismatch
        // belongs to this very step.
        SequentialRelaxation expected(solver);
        expected.Step(settings, PHYSICS_STEP_DELTA);
        solver.Step(settings, PHYSICS_STEP_DELTA);
        ASSERT_EQ(solver.points().size(), expected.points().size());
        for (std::size_t i = 0; i < solver.points().size(); ++i) {
            ASSERT_EQ(BitsOf(solver.points()[i]->position), BitsOf(expected.points()[i].position)) << "step " << step;
        }
    }
}

TEST(ConstraintSolver, GravityAcceleratesBySixtyUnitsPerSecondSquared) {
    ConstraintSolver solver;
    MaterialPoint& point = AddPoint(solver, {0, 0});
    point.gravityMultiplier = 1.0f;
    // At 60 steps a second, the first step moves the point 60 / 60² = 1/60. The next two add 2/60
    // and 3/60, which gives the totals 1, 3 and 6.
    for (const float sixtieths : {1.0f, 3.0f, 6.0f}) {
        solver.Step({}, PHYSICS_STEP_DELTA);
        EXPECT_FLOAT_EQ(point.position.y, -sixtieths / 60);
    }
}

TEST(ConstraintSolver, OnePassSharesTheCorrection) {
    struct Case {
        const char* name;
        float start, mass;
        bool firstPinned, maxDistanceOnly;
        float first, second;
    };
    // With a length of 1 and ends 2 apart, the excess is 1 and each end takes 0.35 of it. A pinned
    // end's share is not passed on, so the other still stops at 1.65.
    for (const Case& c : {Case{"equal masses", 2, 1, false, false, 0.35f, 1.65f},
                          Case{"a pinned end keeps its share", 2, 1, true, false, 0, 1.65f},
                          Case{"slack", 0.5f, 1, false, true, 0, 0.5f},
                          Case{"coinciding ends part along x", 0, 1, false, false, -0.35f, 0.35f},
                          Case{"massless ends are left alone", 2, 0, false, false, 0, 2}}) {
        SCOPED_TRACE(c.name);
        ConstraintSolver solver;
        MaterialPoint& first = AddPoint(solver, {0, 0}, c.mass);
        MaterialPoint& second = AddPoint(solver, {c.start, 0}, c.mass);
        first.SetPinned(c.firstPinned);
        solver.AddConstraint(first, second, 1.0f, c.maxDistanceOnly);
        solver.Step({.iterations = 1}, PHYSICS_STEP_DELTA);
        EXPECT_FLOAT_EQ(first.position.x, c.first);
        EXPECT_FLOAT_EQ(second.position.x, c.second);
    }
}

}  // namespace
}  // namespace Tandwick
