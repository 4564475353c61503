/*
 * Init lays down the vertices for the whole path at once, four to a point. The ribbon then grows
 * by indices alone: UpdateAnimation finds the points that are due, and Display adds the triangles
 * that lead up to them. Reset clears the indices but keeps the vertices, so the same path can be
 * replayed without another Init.
 */
#include "Game/Shareables/Replay/CandyPathVisual.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/MeshRenderer.h"

namespace Tandwick {

REGISTER_COMPONENT(CandyPathVisual);

namespace {

/// Across the ribbon: a clear edge, the two sides of the core, and the other edge.
constexpr Mesh::Index kVerticesPerPoint = 4;
// Points closer than this give no heading, which avoids dividing by a length near zero.
constexpr float kShortestSegment = 0.00001f;
constexpr float kVolumePerSpeed = 2.0f;

Vec2 Heading(const CandyPathPoint& from, const CandyPathPoint& to) {
    const float length = glm::distance(from.position, to.position);
    return length < kShortestSegment ? Vec2(0.0f) : (to.position - from.position) / length;
}

}  // namespace

void CandyPathVisual::Init(CandyPath points) {
    // Nothing can be drawn between fewer than two points. The stored path stays empty, so later
    // updates find nothing left to display.
    if (points.size() <= 1) {
        return;
    }
    m_pathPoints = std::move(points);
    const Color clear = m_color.WithAlpha(0.0f);
    for (std::size_t i = 0; i < m_pathPoints.size(); ++i) {
        const float core = m_pathWidth.Evaluate(m_pathPoints[i].speed);
        const float edge = core + m_gradientWidth;
        const auto addVertex = [&, normal = NormalAt(i)](float offset, Color color) {
            m_mesh->mesh.AddVertex(
                {.position = Vec3(m_pathPoints[i].position + normal * offset, 0.0f), .color = color});
        };
        addVertex(edge, clear);
        addVertex(core, m_color);
        addVertex(-core, m_color);
        addVertex(-edge, clear);
    }
}

// Averages the headings into and out of the point, then turns the result by 90 degrees. At either
// end one heading is zero and the divisor is 1, so the other counts in full. Headings (1, 0) and
// (0, 1) give the direction (0.5, 0.5) and the normal (-0.5, 0.5).
Vec2 CandyPathVisual::NormalAt(std::size_t index) const {
    const std::size_t before = index > 0 ? index - 1 : index;
    const std::size_t after = std::min(index + 1, m_pathPoints.size() - 1);
    const CandyPathPoint& point = m_pathPoints[index];
    const Vec2 direction = (Heading(m_pathPoints[before], point) + Heading(point, m_pathPoints[after])) /
                           static_cast<float>(after - before);
    return {-direction.y, direction.x};
}

void CandyPathVisual::UpdateAnimation(float time) {
    // The sound stops on the update after the one that displayed the last points.
    if (m_pointsDisplayed == m_pathPoints.size()) {
        m_soundEffectPathAnimation->Stop();
        return;
    }
    std::size_t due = m_pointsDisplayed;
    float topSpeed = 0.0f;
    for (; due < m_pathPoints.size() && m_pathPoints[due].time <= time; ++due) {
        topSpeed = std::max(topSpeed, m_pathPoints[due].speed);
    }
    // Between points the volume and the ribbon stay as they were.
    if (due == m_pointsDisplayed) {
        return;
    }
    if (m_pointsDisplayed == 0) {
        StartSound();
    }
    // The fastest of the newly due points sets the volume: a speed of 0.3 gives 0.6, and 0.5 or
    // more gives full volume.
    m_soundEffectPathAnimation->SetVolume(Clamp01(topSpeed * kVolumePerSpeed));
    Display(due);
}

void CandyPathVisual::FinishAnimation() {
    m_soundEffectPathAnimation->Stop();
    Display(m_pathPoints.size());
}

void CandyPathVisual::Reset() {
    m_soundEffectPathAnimation->Stop();
    m_pointsDisplayed = 0;
    m_mesh->mesh.indices.clear();
}

void CandyPathVisual::Display(std::size_t pointCount) {
    // Starts at 1 at the earliest, because a segment joins a point to the one before it. For point
    // 1 and strip 0, ahead is 4 and behind is 0, giving triangles 4, 1, 0 and 4, 5, 1.
    for (std::size_t point = std::max<std::size_t>(m_pointsDisplayed, 1); point < pointCount; ++point) {
        for (Mesh::Index strip = 0; strip + 1 < kVerticesPerPoint; ++strip) {
            const Mesh::Index ahead = static_cast<Mesh::Index>(point) * kVerticesPerPoint + strip;
            const Mesh::Index behind = ahead - kVerticesPerPoint;
            m_mesh->mesh.AddTriangle(ahead, behind + 1, behind);
            m_mesh->mesh.AddTriangle(ahead, ahead + 1, behind + 1);
        }
    }
    m_pointsDisplayed = pointCount;
}

void CandyPathVisual::StartSound() {
    AudioSource& sound = *m_soundEffectPathAnimation;
    sound.SetVolume(0.0f);
    // A random start keeps ribbons that share a clip from sounding in step.
    sound.SetPlaybackTime(Random::Range(0.0f, sound.Clip()->Length(), RandomStream::Cosmetic));
    sound.Play();
}

}  // namespace Tandwick
