#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSolver.h"

namespace Tandwick {

/// The definition of a solver step, written as plainly as it can be: every point integrated, then one constraint
/// relaxed after another in the order they were added, pass after pass. It works on copies of a solver's valid points
/// and constraints, so it serves to hold the solver to its every bit and to time the solver against.
class SequentialRelaxation {
public:
    explicit SequentialRelaxation(const ConstraintSolver& solver);

    void Step(const ConstraintSolver::Settings& settings, float delta);

    /// In the order of the solver's valid points, which is that of its points once it has stepped.
    std::span<const MaterialPoint> points() const { return m_points; }

private:
    struct Link {
        std::uint32_t p1 = 0;
        std::uint32_t p2 = 0;
        float distance = 0.0f;
        bool maxDistanceOnly = false;
    };

    void Relax(Link link, float relaxation);

    std::vector<MaterialPoint> m_points;
    std::vector<Link> m_links;
};

}  // namespace Tandwick
