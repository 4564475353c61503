// One step of four ropes that hold a swinging candy: in our solver, in the plain sequential relaxation that defines its
// result, and in Chipmunk2D as Debian builds it, with its debug checks on.

#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>

#include <array>
#include <memory>
#include <vector>

#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSolver.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/SequentialRelaxation.h"
#include "Game/Scenes/Gameplay/Logic/PhysicsStep.h"

namespace Tandwick {
namespace {

constexpr int kLinksPerRope = 25;
constexpr int kPasses = 10;
constexpr std::array kAnchors{Vec2{-9.0f, 12.0f}, Vec2{-3.0f, 14.0f}, Vec2{3.0f, 14.0f}, Vec2{9.0f, 12.0f}};
// The anchors lie evenly about x = 0 and the candy starts at x = 4, so it is off balance and
// swings once stepped.
constexpr Vec2 kCandyStart{4.0f, -4.0f};
constexpr float kCandyMass = 1.0f;
constexpr float kLinkMass = 0.1f;
constexpr float kAnchorMass = 100.0f;

// The links of a rope leave 26 equal gaps between anchor and candy: link 0 sits 1/26 of the way
// down and link 24 sits 25/26, so neither end is covered by a link.
Vec2 LinkPosition(Vec2 anchor, int link) {
    return glm::mix(anchor, kCandyStart, static_cast<float>(link + 1) / (kLinksPerRope + 1));
}

// The length of one of those 26 gaps, so each rope starts straight with no slack. From the anchor
// (-9, 12) the distance is about 20.62, which gives about 0.79 a gap.
float LinkLength(Vec2 anchor) {
    return glm::distance(anchor, kCandyStart) / (kLinksPerRope + 1);
}

// The returned reference outlives the local pointer only because the solver holds the point too,
// so it must not be used after the solver has gone.
MaterialPoint& AddPoint(ConstraintSolver& solver, Vec2 position, float mass) {
    const auto point = std::make_shared<MaterialPoint>();
    point->PlaceAt(position);
    point->mass = mass;
    point->drag = 1.0f;
    point->gravityMultiplier = 1.0f;
    solver.AddPoint(point);
    return *point;
}

/// Four ropes of `kLinksPerRope` links from pinned anchors to the candy.
void HangRopes(ConstraintSolver& solver) {
    MaterialPoint& candy = AddPoint(solver, kCandyStart, kCandyMass);
    for (const Vec2& anchor : kAnchors) {
        MaterialPoint* previous = &AddPoint(solver, anchor, kAnchorMass);
        previous->SetPinned(true);
        for (int i = 0; i < kLinksPerRope; ++i) {
            MaterialPoint& link = AddPoint(solver, LinkPosition(anchor, i), kLinkMass);
            solver.AddConstraint(*previous, link, LinkLength(anchor), true);
            previous = &link;
        }
        // The 26th constraint of the rope closes the last gap. All four ropes end at the same
        // candy, which couples them.
        solver.AddConstraint(*previous, candy, LinkLength(anchor), true);
    }
}

const ConstraintSolver::Settings kSettings{.iterations = kPasses};

// The ropes are hung before the loop, so building them is not timed. Nothing is reset between
// iterations: each step goes on from where the last one left the swing.
void RopesInOurSolver(benchmark::State& state) {
    ConstraintSolver solver;
    HangRopes(solver);
    for (auto _ : state) {
        solver.Step(kSettings, PHYSICS_STEP_DELTA);
        benchmark::DoNotOptimize(solver.points().front()->position);
    }
}

void RopesInPlainRelaxation(benchmark::State& state) {
    ConstraintSolver solver;
    HangRopes(solver);
    // Built from the solver, so the ropes must hang there first. From here on only the relaxation
    // is stepped.
    SequentialRelaxation plain(solver);
    for (auto _ : state) {
        plain.Step(kSettings, PHYSICS_STEP_DELTA);
        benchmark::DoNotOptimize(plain.points().front().position);
    }
}

/// A Chipmunk space that frees what was added to it.
class ChipmunkWorld {
public:
    ChipmunkWorld() {
        // Chipmunk multiplies gravity by the step's length, so this adds a downward speed of
        // exactly 1 with each step, whatever the step is.
        cpSpaceSetGravity(m_space, cpv(0.0, -1.0 / PHYSICS_STEP_DELTA));
        cpSpaceSetIterations(m_space, kPasses);
    }
    ChipmunkWorld(const ChipmunkWorld&) = delete;
    ChipmunkWorld& operator=(const ChipmunkWorld&) = delete;
    // Freeing a space does not free what was added to it, so the joints and bodies are freed here,
    // the joints before the bodies that they point to.
    ~ChipmunkWorld() {
        cpSpaceFree(m_space);
        std::ranges::for_each(m_joints, cpConstraintFree);
        std::ranges::for_each(m_bodies, cpBodyFree);
    }

    cpBody* Add(cpBody* body, Vec2 position) {
        cpBodySetPosition(body, cpv(position.x, position.y));
        return m_bodies.emplace_back(cpSpaceAddBody(m_space, body));
    }
    void Join(cpBody* a, cpBody* b, float maxDistance) {
        // A slide joint with a minimum of 0 acts as a rope: its ends may come closer but not part
        // further than the maximum.
        m_joints.push_back(cpSpaceAddConstraint(m_space, cpSlideJointNew(a, b, cpvzero, cpvzero, 0.0, maxDistance)));
    }
    void Step() { cpSpaceStep(m_space, PHYSICS_STEP_DELTA); }

private:
    cpSpace* m_space = cpSpaceNew();
    std::vector<cpBody*> m_bodies;
    std::vector<cpConstraint*> m_joints;
};

void RopesInChipmunk(benchmark::State& state) {
    ChipmunkWorld world;
    // An infinite moment of inertia keeps the body from turning, so it behaves as a point with
    // mass.
    cpBody* candy = world.Add(cpBodyNew(kCandyMass, INFINITY), kCandyStart);
    for (const Vec2& anchor : kAnchors) {
        cpBody* previous = world.Add(cpBodyNewStatic(), anchor);
        for (int i = 0; i < kLinksPerRope; ++i) {
            cpBody* link = world.Add(cpBodyNew(kLinkMass, INFINITY), LinkPosition(anchor, i));
            world.Join(previous, link, LinkLength(anchor));
            previous = link;
        }
        world.Join(previous, candy, LinkLength(anchor));
    }
    for (auto _ : state) {
        world.Step();
    }
}

// The reporter in Main.cpp finds these three by name for its ratios and prints nothing for a name
// it does not find, so a renamed function or an added argument silently drops a line.
BENCHMARK(RopesInOurSolver)->Unit(benchmark::kMicrosecond);
BENCHMARK(RopesInPlainRelaxation)->Unit(benchmark::kMicrosecond);
BENCHMARK(RopesInChipmunk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tandwick
