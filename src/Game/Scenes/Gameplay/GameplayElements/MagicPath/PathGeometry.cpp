/*
 * Turns key points into a smooth centre line with a half-width at each t, and answers whether a
 * point can be near it. The constructor makes the centre line, its bounding box and the stations
 * that PathWidth interpolates between. It also stores the widened points, from which Visuals
 * builds the longer curves on first use. The points are set only in the constructor, so a moved
 * path needs a new object.
 */
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/PathGeometry.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Log.h"

namespace Tandwick {
namespace {

/// Below this a direction has no length.
constexpr float kDirectionEpsilon = 0.00001f;
/// Of the sizes involved, what IsFarOutside allows for the rounding of points on the line and of widths between
/// stations: far above either.
constexpr float kOutsideSlack = 1e-3f;

/// The box of a Bezier spline's control points, which holds every point of the spline.
Rect HullOf(const Spline& spline) {
    const Vec2 first = spline.Knots().front().position;
    Rect hull{first, first};
    for (const BezierKnot& knot : spline.Knots()) {
        hull = hull.Including(knot.position).Including(knot.position + knot.tangentIn);
        hull = hull.Including(knot.position + knot.tangentOut);
    }
    return hull;
}

// Adds a point beyond each end, in line with the last two points there, and repeats the end
// tangents for them. Points at x = 0 and x = 3 with a start margin of 1 get a new first point at x
// = -1. The vectors are copies, so the stored points stay as they are.
Spline Extended(std::vector<Vec3> points, std::vector<Vec3> tangents, const PathGeometry::Margins& margins) {
    const Vec3 before = points.front() + Normalized(points.front() - points[1]) * margins.start;
    const Vec3 after = points.back() + Normalized(points.back() - points[points.size() - 2]) * margins.end;
    points.insert(points.begin(), before);
    points.push_back(after);
    tangents.insert(tangents.begin(), tangents.front());
    tangents.push_back(tangents.back());
    return Spline::Through(points, tangents);
}

/// An edge point moved away from its centre point by `extra`; one on the centre stays there.
Vec3 Widened(Vec3 edge, Vec3 centre, float extra) {
    const Vec3 outwards = edge - centre;
    const float distance = glm::length(outwards);
    return distance <= kDirectionEpsilon ? edge : edge + outwards / distance * extra;
}

}  // namespace

PathGeometry::PathGeometry(std::span<const KeyPoint> points, Margins margins) {
    if (points.size() < 2) {
        throw std::invalid_argument("a path needs at least two key points");
    }
    std::vector<Vec3> centre;
    for (const KeyPoint& point : points) {
        centre.push_back(point.position);
        // Taken without the margin, since it describes the band itself and not its wider visuals.
        m_maxWidth = std::max(m_maxWidth, point.width);
    }
    std::vector<Vec3> tangents = Spline::SmoothDirections(centre);
    std::vector<Vec3> left;
    std::vector<Vec3> right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 toLeft = Vec3(Perpendicular(tangents[i]), 0.0f) * points[i].width;
        left.push_back(Widened(centre[i] + toLeft, centre[i], margins.width));
        right.push_back(Widened(centre[i] - toLeft, centre[i], margins.width));
    }
    m_centralSpline = Spline::Through(centre, tangents);
    m_hull = HullOf(m_centralSpline);
    // The vectors are moved away here, so whatever reads them has to come before.
    m_visualPoints = {std::move(centre), std::move(left), std::move(right), std::move(tangents), margins};
    PlaceStations(points);
}

// Fills m_visuals on the first call, although it is const, and returns the same curves from then
// on. An empty path gets empty splines.
const PathGeometry::VisualSplines& PathGeometry::Visuals() const {
    if (m_visuals) {
        return *m_visuals;
    }
    if (IsEmpty()) {
        return m_visuals.emplace();
    }
    const auto& [centre, left, right, tangents, margins] = m_visualPoints;
    return m_visuals.emplace(Extended(centre, tangents, margins), Extended(left, tangents, margins),
                             Extended(right, tangents, margins));
}

// Finds the t of each key point by searching the finished centre line, so m_centralSpline must be
// made first.
void PathGeometry::PlaceStations(std::span<const KeyPoint> points) {
    for (const KeyPoint& point : points) {
        m_stations.push_back({m_centralSpline.NearestTo(Vec3(Vec2(point.position), 0.0f)).t, point.width});
    }
    // The ends are set exactly, so that the stations cover the whole range whatever the search
    // returned.
    m_stations.front().t = 0.0f;
    m_stations.back().t = 1.0f;
    // Equal or falling neighbours, as when a path crosses itself and the search finds the other
    // branch, would break the search and the interpolation in PathWidth.
    if (std::ranges::adjacent_find(m_stations, std::ranges::greater_equal{}, &Station::t) == m_stations.end()) {
        return;
    }
    Log::Error("Magic path, Something went wrong");
    // Falls back to even spacing: four stations get 0, 1/3, 2/3 and 1.
    for (std::size_t i = 0; i < m_stations.size(); ++i) {
        m_stations[i].t = static_cast<float>(i) / static_cast<float>(m_stations.size() - 1);
    }
}

float PathGeometry::PathWidth(float t) const {
    if (IsEmpty()) {
        return m_maxWidth;
    }
    // Leaving out the first and last station means that high always has one before it, even with
    // only two. With widths of 1 at t = 0.4 and 2 at t = 1, a t of 0.7 lies halfway between them
    // and gives 1.5.
    const auto high = std::ranges::lower_bound(m_stations.begin() + 1, m_stations.end() - 1, t, {}, &Station::t);
    const auto low = high - 1;
    return Lerp(low->width, high->width, InverseLerp(low->t, high->t, t));
}

// The box holds the whole centre line, so the distance to the box is never more than the distance
// to the line. Beyond the greatest half-width from the box, a point is outside everywhere.
bool PathGeometry::IsFarOutside(Vec2 point) const {
    if (IsEmpty()) {
        return false;
    }
    // How far the point is outside the box on each axis, and 0 within its range. For a box from
    // (0, 0) to (4, 2), the point (6, 1) gives (2, 0), which is far outside for a greatest width
    // of 1.
    const Vec2 beyond = glm::max(glm::max(m_hull.min - point, point - m_hull.max), Vec2(0.0f));
    const float reach =
        m_maxWidth + kOutsideSlack * (1.0f + m_maxWidth + Length(m_hull.Size()) + Length(point) + Length(m_hull.min));
    return Dot(beyond, beyond) > reach * reach;
}

}  // namespace Tandwick
