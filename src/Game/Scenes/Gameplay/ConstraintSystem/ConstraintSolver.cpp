/*
 * Moves points by one Verlet step, then corrects their distances several links at a time. Step
 * integrates the points into a flat position array, reduces the constraints to links that index
 * it, and renews the schedule and the batches only as far as those links changed. Relax then works
 * on the array alone, and Step copies the outcome back to the points. Two extra slots end the
 * array: an origin for spare lanes to read and a sink for results nobody wants, so all lanes can
 * run the same instructions.
 */
#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace Tandwick {
namespace {

/// Ends closer than this have no direction between them, and are corrected along +x.
constexpr float kDegenerateLength = 0.001f;
/// Marks a lane of the schedule that no link fills.
constexpr std::uint32_t kSpareLane = std::numeric_limits<std::uint32_t>::max();

// Turns the kinds of link into one length to compare with, so that Relax needs no branch per link.
// Any length is slack against +infinity and none against -infinity, while a rope link of distance
// 2 is slack up to 2.
float SlackLimit(const DistanceConstraint& constraint, float mass1, float mass2) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (mass1 + mass2 == 0.0f) {
        return kInfinity;  // There is no way to share a correction, so the link never acts.
    }
    return constraint.MaxDistanceOnly ? constraint.Distance : -kInfinity;
}

}  // namespace

#if defined(__SSE2__)
// A point is one 64-bit move, and four of them are unzipped into their xs and ys with two shuffles.

ConstraintSolver::LanePoints ConstraintSolver::Gather(const Vec2* points, const LaneIndices& at) {
    // The loads and shuffles below are written for four lanes. A build with wider native registers
    // stops here.
    static_assert(kLanes == 4);
    const auto pair = [&](std::size_t lane) { return reinterpret_cast<const __m64*>(&points[at[lane]]); };
    const __m128 first = _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), pair(0)), pair(1));
    const __m128 second = _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), pair(2)), pair(3));
    // `first` holds x0 y0 x1 y1 and `second` x2 y2 x3 y3, so elements 0 and 2 of each are the xs,
    // 1 and 3 the ys.
    return {Lanes(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0))),
            Lanes(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)))};
}

// The reverse of Gather: interleaves xs and ys into pairs again. Several lanes may name the sink,
// where the last store simply stays.
void ConstraintSolver::Scatter(Vec2* points, const LaneIndices& at, const Lanes& x, const Lanes& y) {
    const auto pair = [&](std::size_t lane) { return reinterpret_cast<__m64*>(&points[at[lane]]); };
    const __m128 first = _mm_unpacklo_ps(static_cast<__m128>(x), static_cast<__m128>(y));
    const __m128 second = _mm_unpackhi_ps(static_cast<__m128>(x), static_cast<__m128>(y));
    _mm_storel_pi(pair(0), first);
    _mm_storeh_pi(pair(1), first);
    _mm_storel_pi(pair(2), second);
    _mm_storeh_pi(pair(3), second);
}
#else
ConstraintSolver::LanePoints ConstraintSolver::Gather(const Vec2* points, const LaneIndices& at) {
    return {Lanes([&](auto lane) { return points[at[lane]].x; }), Lanes([&](auto lane) { return points[at[lane]].y; })};
}

void ConstraintSolver::Scatter(Vec2* points, const LaneIndices& at, const Lanes& x, const Lanes& y) {
    for (std::size_t lane = 0; lane < Lanes::size(); ++lane) {
        points[at[lane]] = {x[lane], y[lane]};
    }
}
#endif

// A point destroyed since the last step is still in the list, so adding it again revives it in its
// old place. The search is linear in the number of points.
void ConstraintSolver::AddPoint(const std::shared_ptr<MaterialPoint>& point) {
    point->m_valid = true;
    if (std::ranges::find(m_points, point) == m_points.end()) {
        m_points.push_back(point);
    }
}

std::shared_ptr<DistanceConstraint> ConstraintSolver::AddConstraint(MaterialPoint& p1, MaterialPoint& p2,
                                                                    float distance, bool maxDistanceOnly) {
    auto constraint = std::make_shared<DistanceConstraint>();
    // Both points must already be owned by a shared_ptr, or shared_from_this throws.
    constraint->P1 = p1.shared_from_this();
    constraint->P2 = p2.shared_from_this();
    constraint->Distance = distance;
    constraint->MaxDistanceOnly = maxDistanceOnly;
    m_constraints.push_back(constraint);
    return constraint;
}

// Finds the ends by address and leaves distances as they are. `newPoint` has to be valid by the
// next step, or DropInvalid discards the constraints handed to it. The new layout follows by
// itself, as GatherLinks notices the changed indices.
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
    // The order matters: GatherLinks dereferences both ends of every constraint and reads their
    // solver indices, so invalid constraints must be gone and Integrate must have numbered the
    // points before it runs.
    DropInvalid();
    Integrate(settings.gravity, delta);
    const LinkChange change = GatherLinks();
    if (change == LinkChange::Ends || settings.iterations != m_scheduledIterations) {
        SchedulePasses(settings.iterations);
    }
    // A new iteration count alone leaves the links unchanged and shows only in the schedule's
    // length. That length does differ whenever there are links, as each added pass puts at least
    // one relaxation at a new depth.
    if (change != LinkChange::None || m_batches.size() * kLanes != m_schedule.size()) {
        FillBatches();
    }
    Relax(settings.relaxation);
    // Old positions stay as they are, which turns the corrections into velocity.
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        m_points[i]->position = m_positions[i];
    }
}

void ConstraintSolver::DropInvalid() {
    // Erasing keeps the order of what remains, and the result of a step depends on the order of
    // the constraints.
    std::erase_if(m_points, [](const auto& point) { return !point->Valid(); });
    std::erase_if(m_constraints, [](const auto& constraint) { return !constraint->IsValid(); });
}

void ConstraintSolver::Integrate(Vec2 gravity, float delta) {
    m_positions.resize(m_points.size() + 2);
    for (std::uint32_t i = 0; i < m_points.size(); ++i) {
        MaterialPoint& point = *m_points[i];
        point.Integrate(gravity, delta);
        // Numbered anew in every step, since erasing a point shifts those behind it.
        point.m_solverIndex = i;
        m_positions[i] = point.position;
    }
    // The slot moves with the number of points and may hold a former point's position. The sink
    // needs no reset, as no lane reads it.
    m_positions[OriginSlot()] = {};
}

ConstraintSolver::LinkChange ConstraintSolver::GatherLinks() {
    // The spare lanes and the pinned ends point past the points, so a change in their number moves them too.
    bool rewired = m_links.size() != m_constraints.size() || m_slotsOf != m_points.size();
    bool retuned = false;
    m_slotsOf = m_points.size();
    const auto sink = static_cast<std::uint32_t>(SinkSlot());
    m_links.resize(m_constraints.size());
    for (std::size_t i = 0; i < m_links.size(); ++i) {
        const DistanceConstraint& constraint = *m_constraints[i];
        const MaterialPoint& p1 = *constraint.P1;
        const MaterialPoint& p2 = *constraint.P2;
        // A pinned end is still read and its mass still counts, but its result goes to the sink.
        // The free end therefore moves no further than if both could move.
        const Link link{.read1 = p1.m_solverIndex,
                        .read2 = p2.m_solverIndex,
                        .write1 = p1.pinned() ? sink : p1.m_solverIndex,
                        .write2 = p2.pinned() ? sink : p2.m_solverIndex,
                        .distance = constraint.Distance,
                        .slackUpTo = SlackLimit(constraint, p1.mass, p2.mass),
                        .mass1 = p1.mass,
                        .mass2 = p2.mass};
        Link& previous = m_links[i];
        // Only the points that are read decide which links depend on each other. Pinning, masses
        // and distances therefore call for new batches, but not for a new schedule.
        rewired |= previous.read1 != link.read1 || previous.read2 != link.read2;
        retuned |= previous != link;
        previous = link;
    }
    return rewired ? LinkChange::Ends : retuned ? LinkChange::Figures : LinkChange::None;
}

// Take links 0-1, 1-2 and 2-3 over two passes. Their depths come out as 0, 1, 2 and then 2, 3, 4:
// the last link of the first pass shares depth 2 with the first link of the second, as they have
// no point in common.
void ConstraintSolver::SchedulePasses(int iterations) {
    m_scheduledIterations = iterations;
    // Zero without links or with no positive iteration count, so the loops below never take a
    // remainder by zero.
    const std::size_t count = m_links.size() * static_cast<std::size_t>(std::max(iterations, 0));

    // A relaxation lies one deeper than the latest one that touched either of its points.
    m_pointDepths.assign(m_points.size(), 0);
    m_depths.resize(count);
    m_depthStarts.assign(count + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const Link& link = m_links[i % m_links.size()];
        m_depths[i] = std::max(m_pointDepths[link.read1], m_pointDepths[link.read2]);
        m_pointDepths[link.read1] = m_pointDepths[link.read2] = m_depths[i] + 1;
        // Counted one place further on, so that the running sum leaves each depth's start at its
        // own index.
        ++m_depthStarts[m_depths[i] + 1];
    }

    // A counting sort by depth, each depth rounded up to whole batches with spare lanes.
    for (std::uint32_t& size : m_depthStarts) {
        // With four lanes, a depth of five relaxations takes eight places and an empty one none.
        size = (size + kLanes - 1) / kLanes * kLanes;
    }
    std::partial_sum(m_depthStarts.begin(), m_depthStarts.end(), m_depthStarts.begin());
    m_schedule.assign(m_depthStarts.back(), kSpareLane);
    for (std::size_t i = 0; i < count; ++i) {
        // Each start serves as its depth's write cursor and moves on, so the array no longer holds
        // the starts afterwards. Places that no cursor reaches stay spare.
        m_schedule[m_depthStarts[m_depths[i]]++] = static_cast<std::uint32_t>(i % m_links.size());
    }
}

void ConstraintSolver::FillBatches() {
    const auto origin = static_cast<std::uint32_t>(OriginSlot());
    const auto sink = static_cast<std::uint32_t>(SinkSlot());
    // Both ends at the origin have length zero, which the infinite limit makes slack. The masses
    // only keep the division by their sum from being one by zero.
    const Link spare{.read1 = origin,
                     .read2 = origin,
                     .write1 = sink,
                     .write2 = sink,
                     .slackUpTo = std::numeric_limits<float>::infinity(),
                     .mass1 = 1.0f,
                     .mass2 = 1.0f};
    m_batches.resize(m_schedule.size() / kLanes);
    for (std::size_t b = 0; b < m_batches.size(); ++b) {
        Batch& batch = m_batches[b];
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            const std::uint32_t index = m_schedule[b * kLanes + lane];
            const Link& link = index == kSpareLane ? spare : m_links[index];
            batch.read1[lane] = link.read1;
            batch.read2[lane] = link.read2;
            batch.write1[lane] = link.write1;
            batch.write2[lane] = link.write2;
            batch.distance[lane] = link.distance;
            batch.slackUpTo[lane] = link.slackUpTo;
            batch.mass1[lane] = link.mass1;
            batch.mass2[lane] = link.mass2;
        }
    }
}

// Batches must run in order, because each reads positions that earlier ones stored.
void ConstraintSolver::Relax(float relaxation) {
    Vec2* const positions = m_positions.data();
    for (const Batch& batch : m_batches) {
        const auto [x1, y1] = Gather(positions, batch.read1);
        const auto [x2, y2] = Gather(positions, batch.read2);
        const Lanes spanX = x2 - x1;
        const Lanes spanY = y2 - y1;
        const Lanes length = std::experimental::sqrt(spanX * spanX + spanY * spanY);

        // Lanes cannot skip a division, so one of zero length gets NaN here, which the masks below
        // replace.
        Lanes directionX = spanX / length;
        Lanes directionY = spanY / length;
        const auto degenerate = length < kDegenerateLength;
        where(degenerate, directionX) = 1.0f;
        where(degenerate, directionY) = 0.0f;
        // At length 2, distance 1, relaxation 0.7 and masses 1 and 3, the share is 0.7 / 4 =
        // 0.175. The first end moves by 0.525 and the second by 0.175, which cuts the error from 1
        // to 0.3. A link that is too short gets a negative share, which pushes its ends apart.
        const Lanes share = (length - batch.distance) * relaxation / (batch.mass1 + batch.mass2);
        const Lanes correctionX = directionX * share;
        const Lanes correctionY = directionY * share;

        // The lighter end moves more. A slack link keeps its ends where they are.
        Lanes newX1 = x1 + correctionX * batch.mass2;
        Lanes newY1 = y1 + correctionY * batch.mass2;
        Lanes newX2 = x2 - correctionX * batch.mass1;
        Lanes newY2 = y2 - correctionY * batch.mass1;
        // Lanes cannot skip their stores either, so a slack one writes back what it read. This
        // also discards the unusable share of two massless ends.
        const auto slack = length <= batch.slackUpTo;
        where(slack, newX1) = x1;
        where(slack, newY1) = y1;
        where(slack, newX2) = x2;
        where(slack, newY2) = y2;

        // First ends first: a link from a point to itself leaves what its second end says, as in a sequential pass.
        Scatter(positions, batch.write1, newX1, newY1);
        Scatter(positions, batch.write2, newX2, newY2);
    }
}

}  // namespace Tandwick
