#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Math.h"

namespace Tandwick {

/// A point that a spline passes through. The tangents are its Bezier handles, as offsets from the position.
struct BezierKnot {
    Vec3 position{0};
    Vec3 tangentIn{0};
    Vec3 tangentOut{0};
};

/// An open cubic Bezier spline. Its parameter t is the share of the whole length, and is clamped to [0, 1].
class Spline {
public:
    struct Sample {
        Vec3 position{0};
        /// The derivative of the segment there: it points along the curve and is not of unit length.
        Vec3 tangent{0};
    };

    struct Nearest {
        Vec3 position{0};
        /// As Sample's, at t.
        Vec3 tangent{0};
        float t = 0;
        float distance = 0;
    };

    /// An empty spline is a point at the origin.
    Spline() = default;
    explicit Spline(std::vector<BezierKnot> knots);

    /// Passes each point along its unit direction, with handles a third of the way to its neighbours.
    static Spline Through(std::span<const Vec3> points, std::span<const Vec3> directions);
    /// The same along SmoothDirections(points).
    static Spline Through(std::span<const Vec3> points);
    /// For each point, the unit vector from its predecessor to its successor; zero where those coincide.
    static std::vector<Vec3> SmoothDirections(std::span<const Vec3> points);

    const std::vector<BezierKnot>& Knots() const { return m_knots; }
    bool IsEmpty() const { return m_knots.empty(); }
    float Length() const { return m_marks.empty() ? 0 : m_marks.back().distance; }

    Sample Evaluate(float t) const;
    Vec3 PositionAt(float t) const { return Evaluate(t).position; }
    Vec3 TangentAt(float t) const { return Evaluate(t).tangent; }
    Nearest NearestTo(Vec3 point) const;

private:
    /// A milestone: where the curve is, and how far along, at an even step of the Bezier parameter.
    struct Mark {
        Vec3 position;
        float distance;
    };

    /// A box around a run of marks, which holds every chord between them.
    struct Bounds {
        Vec3 min;
        Vec3 max;
    };

    Sample EvaluateSegment(size_t segment, float u) const;
    /// The distance to the nearest mark of the run whose box is nearest, which no chord's nearest point lies beyond.
    float NearbyMarkDistance(Vec3 point) const;

    std::vector<BezierKnot> m_knots;
    std::vector<Mark> m_marks;
    /// One for each run of kChordsPerBox chords.
    std::vector<Bounds> m_bounds;
};

}  // namespace Tandwick
