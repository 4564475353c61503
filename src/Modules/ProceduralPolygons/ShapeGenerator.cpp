/*
 * Builds an outline in passes over one vertex list. CalculateShape first settles the winding, then
 * walks the corners and emits either the bare point or a run of arc points, drops points that
 * coincide, and last fills in normals, texture coordinates and deviation. The order matters: the
 * last pass normalises the edges between neighbours, so repeated points must be gone by then, and
 * the arc formulas take clockwise corners for granted.
 */
#include "Modules/ProceduralPolygons/ShapeGenerator.h"

#include <stdexcept>

namespace Tandwick::ShapeGenerator {
namespace {

// In radians, measured on half of the corner's angle. Close to a straight line the tangent in
// FindArc grows without bound, and there is nothing to round.
constexpr float kStraightTolerance = 0.001f;
constexpr int kMinSegmentsInRound = 4;

/// What replaces a rounded corner.
struct Arc {
    Vec2 centre{0.0f};
    Vec2 outward{0.0f};
    float radius = 0.0f;
    float turnDegrees = 0.0f;
};

// The arc touches both edges at the distance `cut` from the corner. For a right angle between
// edges of 100 and 60 with a value of 10, limit is 30, cut is 10, the radius is 10, the centre
// lies 14.14 inward and the turn is 90 degrees. As a percentage, a value of 0.5 would give a cut
// of 15.
std::optional<Arc> FindArc(const Corner& corner, Vec2 previous, Vec2 position, Vec2 next) {
    const Vec2 in = position - previous;
    const Vec2 out = next - position;
    const float halfAngle = Angle(-in, out) * kDegToRad / 2;
    // Half of the shorter edge, so that the arcs at the two ends of an edge can meet but not
    // overlap.
    const float limit = 0.5f * std::min(Length(in), Length(out));
    const float cut = std::min(corner.isPercentValue ? corner.value * limit : corner.value, limit);
    if (cut <= 0.0f || std::abs(halfAngle - kPi / 2) <= kStraightTolerance) {
        return std::nullopt;
    }
    // Both directions are normalised before they are added, so the sum follows the bisector
    // however unequal the edges are. For clockwise corners its perpendicular points out of the
    // polygon.
    const Vec2 outward = Normalized(Perpendicular(Normalized(in) + Normalized(out)));
    return Arc{.centre = position - outward * (cut / std::cos(halfAngle)),
               .outward = outward,
               .radius = cut * std::tan(halfAngle),
               .turnDegrees = 180.0f - 2 * halfAngle * kRadToDeg};
}

int CountSegments(const Arc& arc, const VerticesSettings& rounds) {
    // Arc length over the wanted spacing: 90 degrees at radius 10 is 15.7 units, which at 2 units
    // per vertex gives 8 segments. A spacing of zero gives no finite number and falls back to the
    // minimum.
    const float wanted = std::nearbyint(arc.turnDegrees * kDegToRad * arc.radius / rounds.unitsPerVertexInRounds);
    if (!std::isfinite(wanted) || wanted < kMinSegmentsInRound) {
        return kMinSegmentsInRound;
    }
    // The cap is applied while the count is still a float, so a huge one cannot overflow the cast.
    return static_cast<int>(std::min(wanted, static_cast<float>(rounds.maxVerticesInRound)));
}

// Emits segments + 1 points, so both ends of the arc are included. The spoke starts half the turn
// counter-clockwise of the outward direction and is rotated clockwise by one fixed step each time,
// which needs the step's sine and cosine only once.
void AddArc(std::vector<Vertex>& vertices, const Arc& arc, int segments, Color color) {
    const Vec2 step = Direction(-arc.turnDegrees / static_cast<float>(segments));
    Vec2 spoke = Rotated(arc.outward, arc.turnDegrees / 2) * arc.radius;
    for (int i = 0; i <= segments; ++i) {
        vertices.push_back({.position = arc.centre + spoke, .color = color});
        spoke = spoke * step.x + Perpendicular(spoke) * step.y;
    }
}

/// Two arcs that each take half of an edge meet in its middle; that point must not appear twice.
void RemoveRepeatedPoints(std::vector<Vertex>& vertices) {
    constexpr float kSamePointDistance = 0.01f;
    const auto isSame = [](const Vertex& a, const Vertex& b) {
        return Distance(a.position, b.position) < kSamePointDistance;
    };
    vertices.erase(std::unique(vertices.begin(), vertices.end(), isSame), vertices.end());
    // std::unique compares neighbours in the list only, but the outline is closed, so its last
    // point may still repeat the first.
    if (vertices.size() > 1 && isSame(vertices.front(), vertices.back())) {
        vertices.pop_back();
    }
}

// Needs at least one vertex, which holds because removing repeats always leaves one.
void GenerateAdditionalVertexData(std::vector<Vertex>& vertices, Vec2 size, bool tiledUv) {
    const float length = GetLength(vertices);
    float travelled = 0.0f;
    Vec2 in = Normalized(vertices.front().position - vertices.back().position);
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        Vertex& vertex = vertices[k];
        const Vec2 edge = vertices[(k + 1) % vertices.size()].position - vertex.position;
        const Vec2 out = Normalized(edge);
        // Unlike the difference of the two directions, their sum stays well defined where the outline runs straight.
        const Vec2 along = Normalized(in + out);
        // When the two directions cancel there is no common direction to turn, so the incoming one
        // stands in.
        vertex.normal = along == Vec2(0.0f) ? in : Perpendicular(along);
        // Tiled, u is the share of the outline covered so far: 0, 0.25, 0.5 and 0.75 for a square.
        // Otherwise the position maps onto the rectangle: with a size of 100 by 50, (-50, 25)
        // becomes (0, 1).
        vertex.uv = tiledUv ? Vec2(length > 0.0f ? travelled / length : 0.0f, 0.0f) : vertex.position / size + 0.5f;
        // The dot product is the cosine of the turn, so a turn of 45 degrees gives about 0.29.
        vertex.deviationRatio = 1.0f - std::abs(Dot(in, out));
        in = out;
        travelled += Length(edge);
    }
    if (tiledUv) {
        // The closing edge needs an end with u at 1; sharing the first vertex would make u run
        // back to 0 along it.
        vertices.push_back(vertices.front());
        vertices.back().uv = {1.0f, 0.0f};
    }
}

// Looks at the sign of the turn at each run of three neighbouring points. Straight runs count for
// neither side, so extra points on an edge do no harm, and a shape without any turn passes as
// Convex.
ConvexStatus CheckTurns(std::size_t count, const auto& positionOf) {
    bool turnsClockwise = false;
    bool turnsBack = false;
    for (std::size_t k = 0; k < count; ++k) {
        const float turn = CrossProductLength(positionOf(k), positionOf((k + 1) % count), positionOf((k + 2) % count));
        turnsClockwise |= turn > 0.0f;
        turnsBack |= turn < 0.0f;
    }
    if (count < 3 || (turnsClockwise && turnsBack)) {
        return ConvexStatus::NonConvex;
    }
    return turnsBack ? ConvexStatus::ReversedConvex : ConvexStatus::Convex;
}

}  // namespace

Corner Corner::Lerp(const Corner& a, const Corner& b, float t) {
    const bool isAlike = a.isPercentValue == b.isPercentValue;
    return {.offset = Tandwick::Lerp(a.offset, b.offset, t),
            .anchor = Tandwick::Lerp(a.anchor, b.anchor, t),
            .value = isAlike ? Tandwick::Lerp(a.value, b.value, t) : 0.0f,
            .isPercentValue = !isAlike || a.isPercentValue,
            .color = Tandwick::Lerp(a.color, b.color, t)};
}

// Signed, despite the name: positive where the path a, b, c turns clockwise. (0, 0), (0, 1), (1,
// 1) gives 1.
float CrossProductLength(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a - b, c - b);
}

ConvexStatus CheckPolygonIsConvex(std::span<const Vec2> positions) {
    return CheckTurns(positions.size(), [&](std::size_t k) { return positions[k]; });
}

ConvexStatus CheckPolygonIsConvex(std::span<const Corner> corners, Vec2 rectSize) {
    return CheckTurns(corners.size(), [&](std::size_t k) { return corners[k].GetPosition(rectSize); });
}

void CalculateShape(std::vector<Vertex>& vertices, std::span<const Corner> corners, Vec2 size, bool tiledUv,
                    const VerticesSettings& rounds) {
    // Cleared ahead of the checks, so no old outline is left behind by the throw or by the early
    // return.
    vertices.clear();
    const ConvexStatus status = CheckPolygonIsConvex(corners, size);
    if (status == ConvexStatus::ReversedConvex) {
        throw std::invalid_argument("Incorrect vertices ordering in convex polygon");
    }
    if (status == ConvexStatus::NonConvex) {
        return;
    }
    const int count = static_cast<int>(corners.size());
    const auto cornerAt = [&](int index) -> const Corner& { return corners[PositiveModulo(index, count)]; };
    // Starts from the last corner: four corners are visited as 3, 0, 1, 2. PositiveModulo wraps
    // the negative indices, down to -2 for the first corner's predecessor.
    for (int i = -1; i < count - 1; ++i) {
        const Corner& corner = cornerAt(i);
        const Vec2 position = corner.GetPosition(size);
        if (const auto arc =
                FindArc(corner, cornerAt(i - 1).GetPosition(size), position, cornerAt(i + 1).GetPosition(size))) {
            AddArc(vertices, *arc, CountSegments(*arc, rounds), corner.color);
        } else {
            vertices.push_back({.position = position, .color = corner.color});
        }
    }
    RemoveRepeatedPoints(vertices);
    GenerateAdditionalVertexData(vertices, size, tiledUv);
}

float GetLength(std::span<const Vertex> vertices) {
    float length = 0.0f;
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        // The modulo adds the edge from the last vertex back to the first.
        length += Distance(vertices[k].position, vertices[(k + 1) % vertices.size()].position);
    }
    return length;
}

}  // namespace Tandwick::ShapeGenerator
