#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSolver.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "Game/Scenes/Gameplay/Logic/PhysicsStep.h"

namespace Tandwick {
namespace {

MaterialPoint& AddPoint(ConstraintSolver& solver, Vec2 position, float mass = 1.0f) {
    const auto point = std::make_shared<MaterialPoint>();
    point->PlaceAt(position);
    point->mass = mass;
    point->drag = 1.0f;
    solver.AddPoint(point);
    return *point;
}

std::pair<std::uint32_t, std::uint32_t> BitsOf(Vec2 vector) {
    return {std::bit_cast<std::uint32_t>(vector.x), std::bit_cast<std::uint32_t>(vector.y)};
}

/// The definition of a step: one constraint after another, pass after pass. Works on copies of the solver's points.
std::map<const MaterialPoint*, MaterialPoint> ReferenceStep(const ConstraintSolver& solver,
                                                            const ConstraintSolver::Settings& settings) {
    std::map<const MaterialPoint*, MaterialPoint> points;
    for (const auto& point : solver.points()) {
        if (point->Valid()) {
            points.emplace(point.get(), *point).first->second.Integrate(settings.gravity, PHYSICS_STEP_DELTA);
        }
    }
    for (int pass = 0; pass < settings.iterations; ++pass) {
        for (const auto& constraint : solver.constraints()) {
            if (!constraint->IsValid()) {
                continue;
            }
            MaterialPoint& a = points.at(constraint->P1.get());
            MaterialPoint& b = points.at(constraint->P2.get());
            const Vec2 d = b.position - a.position;
            const float length = std::sqrt(d.x * d.x + d.y * d.y);
            if (constraint->MaxDistanceOnly && length <= constraint->Distance) {
                continue;
            }
            const Vec2 n = length < 0.001f ? Vec2{1, 0} : d / length;
            const float k = (length - constraint->Distance) * settings.relaxation / (a.mass + b.mass);
            if (!a.pinned()) {
                a.position += n * k * b.mass;
            }
            if (!b.pinned()) {
                b.position -= n * k * a.mass;
            }
        }
    }
    return points;
}

TEST(ConstraintSolver, MatchesSequentialRelaxationBitForBitWhileTheWebIsRewired) {
    std::mt19937 dice(7);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(dice); };
    ConstraintSolver solver;
    const auto anyPoint = [&]() -> MaterialPoint& { return *solver.points()[dice() % solver.points().size()]; };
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
                settings.iterations = static_cast<int>(dice() % 12);
                break;
            case 22:
                solver.constraints()[dice() % solver.constraints().size()]->Distance = between(0, 2);
                anyPoint().mass = between(0.01f, 2);
                break;
        }
        const auto expected = ReferenceStep(solver, settings);
        solver.Step(settings, PHYSICS_STEP_DELTA);
        ASSERT_EQ(solver.points().size(), expected.size());
        for (const auto& point : solver.points()) {
            ASSERT_EQ(BitsOf(point->position), BitsOf(expected.at(point.get()).position)) << "step " << step;
        }
    }
}

TEST(ConstraintSolver, GravityAcceleratesBySixtyUnitsPerSecondSquared) {
    ConstraintSolver solver;
    MaterialPoint& point = AddPoint(solver, {0, 0});
    point.gravityMultiplier = 1.0f;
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
