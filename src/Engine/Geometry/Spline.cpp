/*
 * Evaluates a chain of cubic Bézier segments by share of length and finds the point nearest to a
 * given one. The constructor samples each segment into marks that carry the length so far, then
 * boxes the chords between them in runs. Evaluate searches the marks to turn a length into a
 * segment and its parameter. NearestTo searches the boxed chords and hands the length it finds to
 * Evaluate. Marks and boxes are derived from the knots, so they must be rebuilt if the knots ever
 * change.
 */
#include "Engine/Geometry/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tandwick {
namespace {

constexpr size_t kMarksPerSegment = 32;
/// A segment's chords are boxed in runs of this many, so that NearestTo passes over the runs far away.
constexpr size_t kChordsPerBox = 8;
// The runs must fill each segment exactly, or the last chords would have no box and NearestTo
// would never look at them.
static_assert(kMarksPerSegment % kChordsPerBox == 0);
// Neighbours closer together than this give no usable direction.
constexpr float kShortestDirection = 1e-5f;
/// Of the sizes involved, what NearestTo allows for rounding when it passes over a chord.
constexpr float kNearestSlack = 1e-3f;

}  // namespace

Spline::Spline(std::vector<BezierKnot> knots) : m_knots(std::move(knots)) {
    if (m_knots.empty()) {
        return;
    }
    // Three knots make 2 * 32 + 1 = 65 marks, hence 64 chords in 8 boxes. A single knot makes one
    // mark and no boxes.
    m_marks.reserve((m_knots.size() - 1) * kMarksPerSegment + 1);
    m_marks.push_back({m_knots.front().position, 0});
    for (size_t segment = 0; segment + 1 < m_knots.size(); ++segment) {
        // Starts at 1, because the mark at a segment's start is already there as the end of the
        // one before.
        for (size_t step = 1; step <= kMarksPerSegment; ++step) {
            const Vec3 position = EvaluateSegment(segment, static_cast<float>(step) / kMarksPerSegment).position;
            m_marks.push_back({position, Length() + glm::distance(m_marks.back().position, position)});
        }
    }
    m_bounds.resize((m_marks.size() - 1) / kChordsPerBox);
    for (size_t i = 0; i < m_bounds.size(); ++i) {
        // Eight chords have nine marks, so neighbouring runs share one. The box then holds both
        // ends of each chord, and with them the whole chord.
        const auto run = std::span(m_marks).subspan(i * kChordsPerBox, kChordsPerBox + 1);
        m_bounds[i] = {run.front().position, run.front().position};
        for (const Mark& mark : run) {
            m_bounds[i].min = glm::min(m_bounds[i].min, mark.position);
            m_bounds[i].max = glm::max(m_bounds[i].max, mark.position);
        }
    }
}

// Each tangent is the given direction times a third of the distance to the neighbour on its side.
// For points at 0, 3 and 9 on a line, the middle knot gets 1 behind and 2 ahead. The end knots use
// their only distance for both sides. Directions are not normalized here, so their length scales
// the tangents.
Spline Spline::Through(std::span<const Vec3> points, std::span<const Vec3> directions) {
    if (points.size() != directions.size()) {
        throw std::invalid_argument("A spline needs one direction for each point");
    }
    std::vector<BezierKnot> knots;
    knots.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const bool isLast = i + 1 == points.size();
        const float ahead = isLast ? 0 : glm::distance(points[i], points[i + 1]) / 3;
        const float behind = i == 0 ? ahead : glm::distance(points[i - 1], points[i]) / 3;
        knots.push_back({points[i], -directions[i] * behind, directions[i] * (isLast ? behind : ahead)});
    }
    return Spline(std::move(knots));
}

Spline Spline::Through(std::span<const Vec3> points) {
    return Through(points, SmoothDirections(points));
}

// A point's direction runs from the point before it to the one after, and at the ends along the
// only chord there is. For (0, 0), (1, 1) and (2, 0), the middle one is (1, 0). Where the two
// neighbours coincide it is zero, which also makes that knot's tangents zero.
std::vector<Vec3> Spline::SmoothDirections(std::span<const Vec3> points) {
    std::vector<Vec3> directions;
    directions.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 chord = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        const float chordLength = glm::length(chord);
        directions.push_back(chordLength > kShortestDirection ? chord / chordLength : Vec3(0));
    }
    return directions;
}

// Here t is a share of the measured length, not a curve parameter, so even steps of t give nearly
// even steps along the curve. Values outside 0 to 1 are clamped. The tangent is the segment's
// derivative and not of unit length.
Spline::Sample Spline::Evaluate(float t) const {
    if (m_knots.size() < 2) {
        return {IsEmpty() ? Vec3(0) : m_knots.front().position, Vec3(0)};
    }
    const float distance = std::clamp(t, 0.0f, 1.0f) * Length();
    // Leaving out the first mark ensures that there is one before the result. Leaving out the last
    // makes it the answer when no earlier mark reaches the distance.
    const auto after = std::ranges::lower_bound(m_marks.begin() + 1, m_marks.end() - 1, distance, {}, &Mark::distance);
    const auto before = after - 1;
    const float gap = after->distance - before->distance;
    // Marks that coincide have no gap to divide by.
    const float share = gap > 0 ? (distance - before->distance) / gap : 0;

    const auto index = static_cast<size_t>(before - m_marks.begin());
    // Mark 40 with a share of 0.5 is step 8.5 of segment 1, so u is about 0.27. At t = 1 the share
    // is 1 on the last chord, which gives u = 1 without running into a segment that does not
    // exist.
    const float steps = static_cast<float>(index % kMarksPerSegment) + share;
    return EvaluateSegment(index / kMarksPerSegment, steps / kMarksPerSegment);
}

// Searches the chords, then evaluates the curve at the length found, so the point returned lies on
// the curve and the distance is measured to it. It is as exact as the chords are fine. With fewer
// than two knots there are no runs, and t is 0.
Spline::Nearest Spline::NearestTo(Vec3 point) const {
    float bestSquared = std::numeric_limits<float>::infinity();
    // This only narrows the search. bestSquared stays infinite, so a chord must still be projected
    // to set bestAlong.
    float bestDistance = NearbyMarkDistance(point);
    float bestAlong = 0;
    // Every point of a chord lies within the chord's length of its start, so a chord whose start is further off than
    // that beyond the best distance so far cannot win, and is passed over unprojected. The slack, far above any
    // rounding of these sums, keeps the answer bit for bit that of projecting every chord.
    // So is a run of chords whose box is further off than that, and the best distance starts from one of a mark.
    const float slack = kNearestSlack * (1 + Length() + glm::length(point));
    for (size_t run = 0; run < m_bounds.size(); ++run) {
        const Vec3 outside = point - glm::clamp(point, m_bounds[run].min, m_bounds[run].max);
        const float runReach = bestDistance + slack;
        // Compares squares to spare a square root for each run.
        if (glm::dot(outside, outside) > runReach * runReach) {
            continue;
        }
        for (size_t i = run * kChordsPerBox; i < (run + 1) * kChordsPerBox; ++i) {
            const Mark& from = m_marks[i];
            const Mark& to = m_marks[i + 1];
            const Vec3 fromStart = point - from.position;
            const float reach = bestDistance + (to.distance - from.distance) + slack;
            if (glm::dot(fromStart, fromStart) > reach * reach) {
                continue;
            }
            const Vec3 chord = to.position - from.position;
            const float chordSquared = glm::dot(chord, chord);
            // A chord without length counts as its starting point.
            const float projection = chordSquared > 0 ? glm::dot(fromStart, chord) / chordSquared : 0;
            const float share = std::clamp(projection, 0.0f, 1.0f);
            const Vec3 gap = from.position + chord * share - point;
            // Of equally near chords, the earliest wins.
            if (const float squared = glm::dot(gap, gap); squared < bestSquared) {
                bestSquared = squared;
                bestDistance = std::min(bestDistance, std::sqrt(squared));
                bestAlong = std::lerp(from.distance, to.distance, share);
            }
        }
    }
    const float t = Length() > 0 ? bestAlong / Length() : 0;
    const Sample at = Evaluate(t);
    return {at.position, at.tangent, t, glm::distance(at.position, point)};
}

// Gives NearestTo a first distance that is certain to be reachable, since marks lie on the chords.
// It looks only at the nine marks of the nearest box, so another mark may be closer. Without boxes
// it is infinite.
float Spline::NearbyMarkDistance(Vec3 point) const {
    const auto squaredDistanceTo = [&](const Bounds& bounds) {
        const Vec3 outside = point - glm::clamp(point, bounds.min, bounds.max);
        return glm::dot(outside, outside);
    };
    const auto nearest = std::ranges::min_element(m_bounds, {}, squaredDistanceTo);
    if (nearest == m_bounds.end()) {
        return std::numeric_limits<float>::infinity();
    }
    const auto run = std::span(m_marks).subspan((nearest - m_bounds.begin()) * kChordsPerBox, kChordsPerBox + 1);
    float squared = std::numeric_limits<float>::infinity();
    for (const Mark& mark : run) {
        const Vec3 gap = mark.position - point;
        squared = std::min(squared, glm::dot(gap, gap));
    }
    return std::sqrt(squared);
}

// Tangents are offsets from their knots, which gives the two inner control points. The first value
// is the position, the second its derivative by u. At u = 0.5 the points weigh 1/8, 3/8, 3/8 and
// 1/8; at u = 0 the derivative is three times tangentOut.
Spline::Sample Spline::EvaluateSegment(size_t segment, float u) const {
    const Vec3 p0 = m_knots[segment].position;
    const Vec3 p3 = m_knots[segment + 1].position;
    const Vec3 p1 = p0 + m_knots[segment].tangentOut;
    const Vec3 p2 = p3 + m_knots[segment + 1].tangentIn;
    const float v = 1 - u;
    return {v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3,
            3 * v * v * (p1 - p0) + 6 * v * u * (p2 - p1) + 3 * u * u * (p3 - p2)};
}

}  // namespace Tandwick
