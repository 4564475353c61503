/*
 * Steps copies of a solver's points with plain loops, each link seeing what the one before it
 * left. Links hold indices into the copied points, so neither the solver nor its points are
 * written, and later changes to them do not show here.
 */
#include "Game/Scenes/Gameplay/ConstraintSystem/SequentialRelaxation.h"

#include <cmath>
#include <unordered_map>

namespace Tandwick {

SequentialRelaxation::SequentialRelaxation(const ConstraintSolver& solver) {
    // Maps each original point to its copy's index, which counts valid points only. A valid
    // constraint with an end that the solver does not hold makes at() throw.
    std::unordered_map<const MaterialPoint*, std::uint32_t> indices;
    for (const auto& point : solver.points()) {
        if (point->Valid()) {
            indices.emplace(point.get(), static_cast<std::uint32_t>(m_points.size()));
            m_points.push_back(*point);
        }
    }
    for (const auto& constraint : solver.constraints()) {
        if (constraint->IsValid()) {
            m_links.push_back({indices.at(constraint->P1.get()), indices.at(constraint->P2.get()), constraint->Distance,
                               constraint->MaxDistanceOnly});
        }
    }
}

void SequentialRelaxation::Step(const ConstraintSolver::Settings& settings, float delta) {
    for (MaterialPoint& point : m_points) {
        point.Integrate(settings.gravity, delta);
    }
    for (int pass = 0; pass < settings.iterations; ++pass) {
        for (const Link& link : m_links) {
            Relax(link, settings.relaxation);
        }
    }
}

void SequentialRelaxation::Relax(Link link, float relaxation) {
    MaterialPoint& a = m_points[link.p1];
    MaterialPoint& b = m_points[link.p2];
    const Vec2 d = b.position - a.position;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (a.mass + b.mass == 0.0f || (link.maxDistanceOnly && length <= link.distance)) {
        return;  // Massless ends have no way to share a correction.
    }
    // The limit and the +x direction have to agree with kDegenerateLength and the masks in
    // ConstraintSolver::Relax, or short links would come out differently.
    const Vec2 n = length < 0.001f ? Vec2{1, 0} : d / length;
    // Evaluated in the same order as in the solver. Regrouping the factors in either place could
    // round differently and break the match.
    const float k = (length - link.distance) * relaxation / (a.mass + b.mass);
    if (!a.pinned()) {
        a.position += n * k * b.mass;
    }
    if (!b.pinned()) {
        b.position -= n * k * a.mass;
    }
}

}  // namespace Tandwick
