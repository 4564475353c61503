#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Tandwick {
namespace {

/// Ends closer than this have no direction between them, and are corrected along +x.
constexpr float kDegenerateLength = 0.001f;

float SlackLimit(const DistanceConstraint& constraint) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const bool massless = constraint.P1->mass + constraint.P2->mass == 0.0f;
    if (massless) {
        return kInfinity;  // There is no way to share a correction, so the link never acts.
    }
    return constraint.MaxDistanceOnly ? constraint.Distance : -kInfinity;
}

}  // namespace

void ConstraintSolver::AddPoint(const std::shared_ptr<MaterialPoint>& point) {
    point->m_valid = true;
    if (std::ranges::find(m_points, point) == m_points.end()) {
        m_points.push_back(point);
    }
}

std::shared_ptr<DistanceConstraint> ConstraintSolver::AddConstraint(MaterialPoint& p1, MaterialPoint& p2,
                                                                    float distance, bool maxDistanceOnly) {
    auto constraint = std::make_shared<DistanceConstraint>();
    constraint->P1 = p1.shared_from_this();
    constraint->P2 = p2.shared_from_this();
    constraint->Distance = distance;
    constraint->MaxDistanceOnly = maxDistanceOnly;
    m_constraints.push_back(constraint);
    return constraint;
}

void ConstraintSolver::ReplaceConstraints(const MaterialPoint& oldPoint, MaterialPoint& newPoint) {
    for (const auto& constraint : m_constraints) {
        for (auto* end : {&constraint->P1, &constraint->P2}) {
            if (end->get() == &oldPoint) {
                *end = newPoint.shared_from_this();
            }
        }
    }
}

void ConstraintSolver::Step(const Settings& settings, float delta) {
    DropInvalid();
    Integrate(settings.gravity, delta);
    if (GatherLinks() || settings.iterations != m_scheduledIterations) {
        SchedulePasses(settings.iterations);
    }
    Relax(settings.relaxation);
    // Old positions stay as they are, which turns the corrections into velocity.
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        m_points[i]->position = m_positions[i];
    }
}

void ConstraintSolver::DropInvalid() {
    std::erase_if(m_points, [](const auto& point) { return !point->Valid(); });
    std::erase_if(m_constraints, [](const auto& constraint) { return !constraint->IsValid(); });
}

void ConstraintSolver::Integrate(Vec2 gravity, float delta) {
    m_positions.resize(m_points.size());
    for (std::uint32_t i = 0; i < m_points.size(); ++i) {
        MaterialPoint& point = *m_points[i];
        point.Integrate(gravity, delta);
        point.m_solverIndex = i;
        m_positions[i] = point.position;
    }
}

bool ConstraintSolver::GatherLinks() {
    bool rewired = m_links.size() != m_constraints.size();
    m_links.resize(m_constraints.size());
    for (std::size_t i = 0; i < m_links.size(); ++i) {
        const DistanceConstraint& constraint = *m_constraints[i];
        const MaterialPoint& p1 = *constraint.P1;
        const MaterialPoint& p2 = *constraint.P2;
        rewired |= m_links[i].index1 != p1.m_solverIndex || m_links[i].index2 != p2.m_solverIndex;
        m_links[i] = {.index1 = p1.m_solverIndex,
                      .index2 = p2.m_solverIndex,
                      .distance = constraint.Distance,
                      .slackUpTo = SlackLimit(constraint),
                      .mass1 = p1.mass,
                      .mass2 = p2.mass,
                      .pinned1 = p1.pinned(),
                      .pinned2 = p2.pinned()};
    }
    return rewired;
}

void ConstraintSolver::SchedulePasses(int iterations) {
    m_scheduledIterations = iterations;
    const std::size_t count = m_links.size() * static_cast<std::size_t>(std::max(iterations, 0));

    // A relaxation lies one deeper than the latest one that touched either of its points.
    std::vector<std::uint32_t> pointDepths(m_points.size());
    std::vector<std::uint32_t> depths(count);
    std::vector<std::uint32_t> depthStarts(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        const Link& link = m_links[i % m_links.size()];
        depths[i] = std::max(pointDepths[link.index1], pointDepths[link.index2]);
        pointDepths[link.index1] = pointDepths[link.index2] = depths[i] + 1;
        ++depthStarts[depths[i] + 1];
    }

    // A counting sort by depth.
    std::partial_sum(depthStarts.begin(), depthStarts.end(), depthStarts.begin());
    m_schedule.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        m_schedule[depthStarts[depths[i]]++] = static_cast<std::uint32_t>(i % m_links.size());
    }
}

void ConstraintSolver::Relax(float relaxation) {
    for (const std::uint32_t index : m_schedule) {
        const Link& link = m_links[index];
        const Vec2 p1 = m_positions[link.index1];
        const Vec2 p2 = m_positions[link.index2];
        const Vec2 span = p2 - p1;
        const float length = std::sqrt(span.x * span.x + span.y * span.y);
        if (length <= link.slackUpTo) {
            continue;
        }
        const Vec2 direction = length < kDegenerateLength ? Vec2{1.0f, 0.0f} : span / length;
        const Vec2 correction = direction * ((length - link.distance) * relaxation / (link.mass1 + link.mass2));
        // The lighter end moves more. A pinned end does not pass its share on.
        if (!link.pinned1) {
            m_positions[link.index1] = p1 + correction * link.mass2;
        }
        if (!link.pinned2) {
            m_positions[link.index2] = p2 - correction * link.mass1;
        }
    }
}

}  // namespace Tandwick
