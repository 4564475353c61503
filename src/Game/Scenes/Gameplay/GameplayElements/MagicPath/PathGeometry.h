#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Rect.h"
#include "Engine/Geometry/Spline.h"

namespace Tandwick {

/// A band of varying width through some key points: its centre line, and wider and longer curves for its visuals.
/// Needs no scene.
class PathGeometry {
public:
    struct KeyPoint {
        Vec3 position{};
        /// From the centre line to each edge.
        float width = 1.0f;
    };

    /// How far the curves for the visuals reach beyond the band.
    struct Margins {
        float width = 1.0f;
        float start = 1.0f;
        float end = 1.0f;
    };

    PathGeometry() = default;
    /// Throws a std::invalid_argument for fewer than two points.
    PathGeometry(std::span<const KeyPoint> points, Margins margins);

    /// From the first key point to the last.
    const Spline& shortCentralSpline() const { return m_centralSpline; }
    /// These three include the margins. Only pictures follow them, so they are made when first asked for.
    const Spline& centralSpline() const { return Visuals().centre; }
    const Spline& leftSpline() const { return Visuals().left; }
    const Spline& rightSpline() const { return Visuals().right; }

    bool IsEmpty() const { return m_stations.empty(); }
    float length() const { return m_centralSpline.Length(); }
    float maxWidth() const { return m_maxWidth; }
    /// The half-width at `t` of the short centre line.
    float PathWidth(float t) const;
    /// Whether a point lies so far from the short centre line that it is outside the band wherever it comes nearest.
    /// Cheaper than finding where that is; false for a point near enough that it might be inside.
    bool IsFarOutside(Vec2 point) const;

private:
    /// Where on the centre line a key point lies.
    struct Station {
        float t = 0.0f;
        float width = 0.0f;
    };

    /// The curves for the visuals, and what they are made from.
    struct VisualSplines {
        Spline centre;
        Spline left;
        Spline right;
    };
    struct VisualPoints {
        std::vector<Vec3> centre;
        std::vector<Vec3> left;
        std::vector<Vec3> right;
        std::vector<Vec3> tangents;
        Margins margins;
    };

    void PlaceStations(std::span<const KeyPoint> points);
    const VisualSplines& Visuals() const;

    Spline m_centralSpline;
    VisualPoints m_visualPoints;
    mutable std::optional<VisualSplines> m_visuals;
    /// In strictly ascending t, from 0 to 1.
    std::vector<Station> m_stations;
    float m_maxWidth = 0.0f;
    /// Holds the control points of the short centre line, and so the whole line.
    Rect m_hull;
};

}  // namespace Tandwick
