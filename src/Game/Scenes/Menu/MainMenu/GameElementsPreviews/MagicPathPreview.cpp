/*
 * Rebuilds a magic path on the card from a few key points and keeps sparks flying along it. Init
 * brings level points into card units, Build makes the splines from them, and then the sparks and
 * the band, which both read the finished splines. A stored miniature already has its points, so
 * OnCreate builds it without Init. The path's OnUpdate moves the sparks, which have no update of
 * their own.
 */
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/MagicPathPreview.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPathSpark.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/MagicPathMeshPreview.h"
#include "Modules/Utility/WeightedRandomBag.h"

namespace Tandwick {

REGISTER_COMPONENT(MagicPathParticlePreview);
REGISTER_COMPONENT(MagicPathPreview);

void MagicPathParticlePreview::Init(MagicPathPreview& path) {
    m_path = path;
    LayRails();
    // A random start keeps the sparks from flying in step.
    m_t = Random::Value(RandomStream::Cosmetic);
    // Turns units a second into shares of a flight: speed 50 on a path of 200 gives 0.25, a flight
    // of 4 seconds. The path must have its splines by now.
    m_effectiveSpeed = m_speed / path.length();
    Object().SetLocalAngle(Random::Range(0.0f, 360.0f, RandomStream::Cosmetic));
    UpdateVisuals();
}

void MagicPathParticlePreview::LayRails() {
    m_rails = MagicPathSpark::CreateRails(m_path->leftSpline(), m_path->rightSpline(), m_path->centralSpline());
}

void MagicPathParticlePreview::UpdateVisuals() {
    // The share of its flight in which it grows, and that in which it shrinks.
    constexpr float kFade = 0.3f;
    Object().SetLocalAngle(Object().LocalAngle() + m_rotationSpeed * Time::Delta());
    m_t += m_effectiveSpeed * Time::Delta();
    if (m_t > 1.0f || m_t < 0.0f) {
        // The spark's scale is zero at both ends of a flight, so the jump to new rails does not
        // show.
        LayRails();
        m_t = 0.0f;
    }
    // At 0.15 of the flight the scale is 0.5; from 0.3 to 0.7 it is full.
    Object().SetLocalScale(Clamp01(std::min(m_t, 1.0f - m_t) / kFade));
    Object().SetLocalPosition(m_rails.PositionAt(m_t));
}

void MagicPathPreview::Init(std::span<const PathGeometry::KeyPoint> points, float scale, Vec2 offset) {
    m_points.clear();
    for (const PathGeometry::KeyPoint& point : points) {
        // With scale 0.5 and offset (10, 20), a point at (100, 40) of width 8 becomes (60, 40) of
        // width 4.
        m_points.push_back({offset + Vec2(point.position) * scale, point.width * scale});
    }
    Build();
}

void MagicPathPreview::Build() {
    // OnCreate and Init may come in either order: without points nothing is built yet, and a path
    // that has its splines is not given a second set of sparks.
    if (m_points.size() < 2 || !m_centralSpline.IsEmpty()) {
        return;
    }
    std::vector<Vec3> center;
    for (const Point& point : m_points) {
        center.emplace_back(point.position, 0.0f);
    }
    const std::vector<Vec3> tangents = Spline::SmoothDirections(center);
    std::vector<Vec3> left;
    std::vector<Vec3> right;
    float widths = 0.0f;
    for (size_t i = 0; i < center.size(); ++i) {
        // The side splines, where sparks start, lie outside the band: width 4 with the factor 1.5
        // puts them 6 from the centre.
        const Vec3 toLeft(Perpendicular(tangents[i]) * m_points[i].width * m_extraWidth, 0.0f);
        left.push_back(center[i] + toLeft);
        right.push_back(center[i] - toLeft);
        widths += m_points[i].width;
    }
    m_centralSpline = Spline::Through(center, tangents);
    m_leftSpline = Spline::Through(left, tangents);
    m_rightSpline = Spline::Through(right, tangents);
    CreateParticles();
    if (m_mesh) {
        // The band has one width throughout, the mean of the key points: 4 and 8 give 6.
        m_mesh->Init(m_centralSpline, widths / static_cast<float>(m_points.size()));
    }
}

void MagicPathPreview::CreateParticles() {
    WeightedRandomBag<Template<MagicPathParticlePreview>> kinds;
    for (const MagicPathParticlePreviewTemplate& kind : m_particleTemplates) {
        kinds.Add(kind.particle, kind.chanceWeight);
    }
    // Rounded up, so a short path still gets a spark: 210 units at density 0.02 make 4.2, hence 5.
    // Density zero makes none.
    for (int i = CeilToInt(length() * m_particlesDensity); i > 0; --i) {
        m_particlePreviews.emplace_back(kinds.GetRandom(RandomStream::Cosmetic).Instantiate(Object()))->Init(*this);
    }
}

void MagicPathPreview::OnUpdate() {
    for (const Ref<MagicPathParticlePreview>& particle : m_particlePreviews) {
        particle->UpdateVisuals();
    }
}

}  // namespace Tandwick
