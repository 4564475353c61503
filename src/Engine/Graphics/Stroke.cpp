/*
 * Turns a line of points into a triangle strip with faded edges. JointsOf first reduces the points
 * to distinct joints with a running distance, a direction and a mitre. AddTo then hands them to a
 * StripBuilder row by row, front cap, joints, back cap; that order matters, since each row is
 * joined to the one added just before it.
 */
#include "Engine/Graphics/Stroke.h"

namespace Tandwick {
namespace {

constexpr int kCapSteps = 5;
/// At a sharp corner the strip gets at most this many times wider.
constexpr float kMitreLimit = 2;
constexpr float kSamePoint = 1e-5f;

/// The line at one of its points.
struct Joint {
    Vec3 position;
    float distance = 0;
    Vec2 forward{0};
    float mitre = 1;
};

std::vector<Joint> JointsOf(std::span<const Vec3> points, bool loop) {
    std::vector<Joint> joints;
    // A loop visits its first point once more at the end, so three distinct points give four
    // joints and the closing segment counts towards the length.
    for (std::size_t index = 0; index < points.size() + (loop ? 1 : 0) && !points.empty(); ++index) {
        const Vec3 point = points[index % points.size()];
        // A point within kSamePoint of the last one kept is dropped and adds no length.
        if (joints.empty()) {
            joints.push_back({point});
        } else if (const float step = Distance(joints.back().position, point); step > kSamePoint) {
            joints.push_back({point, joints.back().distance + step});
        }
    }
    // A line needs two distinct points. This also keeps the total length that AddRow divides by
    // above zero.
    if (joints.size() < 2) {
        return {};
    }

    const std::size_t last = joints.size() - 1;
    const auto segment = [&](std::size_t from) {
        return glm::normalize(Vec2(joints[from + 1].position - joints[from].position));
    };
    for (std::size_t index = 0; index <= last; ++index) {
        // In a loop the first and last joints both see the closing segment come in and the first
        // segment go out, so the two rows at the seam coincide. The ends of an open line use their
        // one segment for both.
        const Vec2 in = segment(index > 0 ? index - 1 : (loop ? last - 1 : 0));
        const Vec2 out = segment(index < last ? index : (loop ? 0 : last - 1));
        // Where the line turns straight back the sum has no direction, so the incoming one is
        // used.
        joints[index].forward = SqrLength(in + out) > kSamePoint ? glm::normalize(in + out) : in;
        // Widening by one over the cosine of half the turn keeps the strip's width even: a right
        // angle gives about 1.41. The limit of 2 is reached at a turn of 120 degrees.
        joints[index].mitre = 1 / std::max(Dot(joints[index].forward, out), 1 / kMitreLimit);
    }
    return joints;
}

/// Lays rows of four vertices across the line, clear at both ends, and joins each row to the one before.
class StripBuilder {
public:
    StripBuilder(Mesh& mesh, const Stroke& stroke, float length, float pixelSize)
        : m_mesh(mesh), m_stroke(stroke), m_length(length), m_pixelSize(pixelSize), m_first(mesh.vertices.size()) {}

    /// `lean` bends both halves of the row forwards, in degrees, to go round a cap.
    void AddRow(const Joint& joint, float lean = 0) {
        const float share = joint.distance / m_length;
        const float width = m_stroke.width * (m_stroke.widthCurve.IsEmpty() ? 1 : m_stroke.widthCurve.Evaluate(share));
        // A line thinner than a pixel is drawn a pixel wide and fainter.
        const float outer = (std::max(width, m_pixelSize) + m_pixelSize) / 2;
        const float inner = outer - m_pixelSize;
        Color color = m_stroke.color.Evaluate(share);
        color.a *= Clamp01(width / m_pixelSize);

        const Vec2 bend = Direction(lean);
        for (const float reach : {-outer, -inner, inner, outer}) {
            const float across = reach * bend.x;
            const float along = std::abs(reach) * bend.y;
            const Vec2 offset = Perpendicular(joint.forward) * across * joint.mitre + joint.forward * along;
            const float v = 0.5f + across / (2 * outer);
            const float u = m_stroke.textureMode == LineTextureMode::Tile ? joint.distance + along : share;
            m_mesh.AddVertex({joint.position + Vec3(offset, 0),
                              {u, v},
                              std::abs(reach) == outer ? color.WithAlpha(0) : color,
                              {joint.distance + along, v, share, width}});
        }
        JoinLastRows();
    }

private:
    static constexpr Mesh::Index kRow = 4;

    void JoinLastRows() {
        const auto end = static_cast<Mesh::Index>(m_mesh.vertices.size());
        // Three quads lie between two rows of four. The strip's first row is joined to nothing,
        // and counting from m_first keeps it apart from what the mesh held before.
        for (Mesh::Index corner = end - kRow; corner + 1 < end && end - m_first > kRow; ++corner) {
            m_mesh.AddTriangle(corner - kRow, corner - kRow + 1, corner + 1);
            m_mesh.AddTriangle(corner + 1, corner, corner - kRow);
        }
    }

    Mesh& m_mesh;
    const Stroke& m_stroke;
    float m_length;
    float m_pixelSize;
    std::size_t m_first;
};

}  // namespace

void Stroke::AddTo(Mesh& mesh, std::span<const Vec3> points, float pixelSize) const {
    const std::vector<Joint> joints = JointsOf(points, loop);
    if (joints.empty()) {
        return;
    }
    const int capSteps = roundCaps && !loop ? kCapSteps : 0;
    StripBuilder strip(mesh, *this, joints.back().distance, pixelSize);
    // Leans of -90, -72, -54, -36 and -18 degrees; the upright row is the first joint's own. The
    // back cap mirrors this from 18 to 90.
    for (int step = capSteps; step > 0; --step) {
        strip.AddRow(joints.front(), -90.0f * step / kCapSteps);
    }
    for (const Joint& joint : joints) {
        strip.AddRow(joint);
    }
    for (int step = 1; step <= capSteps; ++step) {
        strip.AddRow(joints.back(), 90.0f * step / kCapSteps);
    }
}

}  // namespace Tandwick
