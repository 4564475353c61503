/*
 * Records where the object has been as points that age, and turns them into a ribbon mesh. Each
 * update ages the points, drops the expired ones and adds one when the object has moved far
 * enough. FillMesh then runs a spline through them in local space and places cross-sections along
 * it from tail to head, each joined to the one before.
 */
#include "Modules/UiTrailRenderer/UiTrailRenderer.h"

#include <ranges>

#include "Engine/Geometry/Spline.h"
#include "Engine/Graphics/Mesh.h"

namespace Tandwick {

REGISTER_COMPONENT(UiTrailRenderer);

namespace {

constexpr int kFewestPoints = 3;
/// A fringe, the core and a fringe lie between them.
constexpr Mesh::Index kSectionVertices = 4;

// The side is the tangent turned a quarter clockwise: (1, 0) gives (0, -1). The outer vertices
// have zero alpha, so the colour fades out across the fringe.
void AddSection(Mesh& mesh, const Spline::Sample& sample, float halfCore, float fringe, Color color) {
    const Vec3 along = Normalized(sample.tangent);
    const Vec3 side(along.y, -along.x, along.z);
    mesh.AddVertex({.position = sample.position + side * (halfCore + fringe), .color = color.WithAlpha(0)});
    mesh.AddVertex({.position = sample.position + side * halfCore, .color = color});
    mesh.AddVertex({.position = sample.position - side * halfCore, .color = color});
    mesh.AddVertex({.position = sample.position - side * (halfCore + fringe), .color = color.WithAlpha(0)});
}

// Needs two sections at the end of the mesh. With 8 vertices `first` is 0 and `a` takes 0, 1 and
// 2, which makes three quads of two triangles.
void JoinLastSections(Mesh& mesh) {
    const auto first = static_cast<Mesh::Index>(mesh.vertices.size()) - 2 * kSectionVertices;
    for (Mesh::Index a = first; a + 1 < first + kSectionVertices; ++a) {
        const Mesh::Index b = a + kSectionVertices;
        mesh.AddTriangle(a, b, b + 1);
        mesh.AddTriangle(a, b + 1, a + 1);
    }
}

}  // namespace

void UiTrailRenderer::Validate() const {
    // SampleCount divides by this distance.
    if (m_distanceBetweenVertices <= 0) {
        throw DataError("A trail's distanceBetweenVertices must be positive");
    }
}

void UiTrailRenderer::OnUpdate() {
    for (KeyPoint& point : m_keyPoints) {
        point.time += Time::Delta();
    }
    const size_t expired = std::erase_if(m_keyPoints, [&](const KeyPoint& point) { return point.time > m_duration; });
    if (expired > 0 && !m_keyPoints.empty()) {
        // The new oldest point starts its slide from its present age, so BuildSpline first places
        // it exactly where it was.
        m_keyPoints.front().disappearingStartTime = m_keyPoints.front().time;
    }

    const Vec2 position = Object().Position();
    if (m_keyPoints.empty()) {
        m_keyPoints.push_back({position});
    } else if (const float distance = Distance(m_keyPoints.back().position, position);
               distance > m_distanceBetweenVertices) {
        m_keyPoints.push_back({position, distance});
    }
}

void UiTrailRenderer::FillMesh(Mesh& mesh) {
    if (std::ssize(m_keyPoints) < kFewestPoints) {
        return;
    }
    const Spline spline = BuildSpline();
    const int count = SampleCount();
    const float width = CoreWidth();
    for (int index = 0; index < count; ++index) {
        // SampleCount returns at least 3, so the divisor is never zero. The curves start at the
        // head, hence 1 - fromTail below.
        const float fromTail = static_cast<float>(index) / static_cast<float>(count - 1);
        AddSection(mesh, spline.Evaluate(fromTail), width * m_widthCurve.Evaluate(1 - fromTail) / 2,
                   m_sideGradientWidth, m_colorGradient.Evaluate(1 - fromTail) * color);
        if (index > 0) {
            JoinLastSections(mesh);
        }
    }
}

Spline UiTrailRenderer::BuildSpline() const {
    const Mat4 toLocal = Object().WorldToLocal();
    std::vector<Vec3> points;
    for (const KeyPoint& point : m_keyPoints) {
        points.emplace_back(toLocal * Vec4(point.position, 0, 1));
    }
    // The tail slides onto the next point as it ages, so that the trail never jumps.
    const KeyPoint& oldest = m_keyPoints.front();
    // With a start of 0.1, a duration of 0.3 and an age of 0.2, the tail is halfway to the next
    // point.
    points[0] = Lerp(points[0], points[1], InverseLerp(oldest.disappearingStartTime, m_duration, oldest.time));
    return Spline::Through(points);
}

int UiTrailRenderer::SampleCount() const {
    float length = 0;
    // The oldest point's distance leads back to a point that is no longer kept, so it does not
    // count.
    for (const KeyPoint& point : m_keyPoints | std::views::drop(1)) {
        length += point.distance;
    }
    // A length of 40 at a spacing of 8 gives 6 sections, one at each end included.
    return std::max(kFewestPoints, FloorToInt(length / m_distanceBetweenVertices) + 1);
}

float UiTrailRenderer::CoreWidth() const {
    const float scale = std::max(Object().LocalScale().x, Object().LocalScale().y);
    // At a scale of 2 a width of 20 becomes 10 in local units, which the scale brings back to 20.
    // A scale of zero or less is not divided by.
    return m_compensateScale && scale > 0 ? m_widthMultiplier / scale : m_widthMultiplier;
}

}  // namespace Tandwick
