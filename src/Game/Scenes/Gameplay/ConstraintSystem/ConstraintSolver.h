#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/DistanceConstraint.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPoint.h"

namespace Tandwick {

/// Verlet integration followed by passes of distance-constraint relaxation. Needs no scene.
///
/// The result is, bit for bit, that of relaxing the constraints one after another in the order they were added. Done
/// that way, every link of a rope waits for the square root and the divisions of the link before it. So the solver
/// lays out all passes once, by dependency depth: relaxations that share a point keep their order, and independent
/// ones follow each other and overlap in the processor. The layout is redone only when a constraint's ends change.
class ConstraintSolver {
public:
    struct Settings {
        /// Per second and per step: (0, -1) accelerates by 60 units/s^2.
        Vec2 gravity{0.0f, -1.0f};
        /// The share of a constraint's error that one pass corrects.
        float relaxation = 0.7f;
        int iterations = 10;
    };

    /// Makes the point valid and appends it, unless it is already here.
    void AddPoint(const std::shared_ptr<MaterialPoint>& point);
    /// Appends a constraint between two added points. The caller may keep it, to change or destroy it.
    std::shared_ptr<DistanceConstraint> AddConstraint(MaterialPoint& p1, MaterialPoint& p2, float distance,
                                                      bool maxDistanceOnly);
    /// Hands every constraint end at `oldPoint` over to `newPoint`.
    void ReplaceConstraints(const MaterialPoint& oldPoint, MaterialPoint& newPoint);

    void Step(const Settings& settings, float delta);

    std::span<const std::shared_ptr<MaterialPoint>> points() const { return m_points; }
    std::span<const std::shared_ptr<DistanceConstraint>> constraints() const { return m_constraints; }

private:
    /// What a pass needs of one constraint, packed together.
    struct Link {
        std::uint32_t index1 = 0;
        std::uint32_t index2 = 0;
        float distance = 0.0f;
        /// The link does nothing while it is this long or shorter.
        float slackUpTo = 0.0f;
        float mass1 = 0.0f;
        float mass2 = 0.0f;
        bool pinned1 = false;
        bool pinned2 = false;
    };

    void DropInvalid();
    void Integrate(Vec2 gravity, float delta);
    /// Returns whether any link joins other points than it did in the previous step.
    bool GatherLinks();
    void SchedulePasses(int iterations);
    void Relax(float relaxation);

    std::vector<std::shared_ptr<MaterialPoint>> m_points;
    std::vector<std::shared_ptr<DistanceConstraint>> m_constraints;

    std::vector<Vec2> m_positions;
    std::vector<Link> m_links;
    /// Indices into m_links: every pass of every link, in the order they run.
    std::vector<std::uint32_t> m_schedule;
    int m_scheduledIterations = 0;
};

}  // namespace Tandwick
