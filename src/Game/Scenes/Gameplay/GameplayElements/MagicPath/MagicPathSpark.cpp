/*
 * Flies a spark along its own short curve from an edge of the path to the centre line, fading and
 * scaling it in and out. Scatter must come before UpdateVisuals, since it makes the rails that the
 * spark is placed on. UpdateVisuals then advances m_t from 0 to 1, and calls Scatter again for new
 * rails when a flight is over.
 */
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPathSpark.h"

#include <array>

#include "Engine/Core/Random.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/PathGeometry.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(MagicPathSpark);

/// Shares of the path.
constexpr float kLatestStart = 0.8f;
constexpr float kRailsSpan = 0.3f;
/// The share of a flight in which it fades in, and out.
constexpr float kFadeShare = 0.3f;
constexpr std::size_t kRailsPoints = 6;

}  // namespace

Spline MagicPathSpark::CreateRails(const Spline& left, const Spline& right, const Spline& center) {
    const float start = Random::Range(0.0f, kLatestStart, RandomStream::Cosmetic);
    // A start of 0.2 gives an end of 0.5, while one of 0.8 is cut to 1, the end of the path.
    const float end = std::min(start + kRailsSpan, 1.0f);
    const Spline& side = Random::Value(RandomStream::Cosmetic) < 0.5f ? left : right;
    std::array<Vec3, kRailsPoints> points;
    for (std::size_t i = 0; i < kRailsPoints; ++i) {
        const float inwards = static_cast<float>(i) / (kRailsPoints - 1);
        // Squaring makes the curve head inwards first and along the path later. From 0.2 to 0.5,
        // the third point has inwards = 0.4, so it is 40% of the way to the centre but only at t =
        // 0.248.
        const float t = Lerp(start, end, inwards * inwards);
        points[i] = Lerp(side.PositionAt(t), center.PositionAt(t), inwards);
    }
    return Spline::Through(points);
}

void MagicPathSpark::OnCreate() {
    ObjectTracker::Track(*this);
}

void MagicPathSpark::Scatter(const PathGeometry& path) {
    Object().SetLocalAngle(Random::Range(0.0f, 360.0f, RandomStream::Cosmetic));
    m_rails = CreateRails(path.leftSpline(), path.rightSpline(), path.centralSpline());
    m_t = Random::Value(RandomStream::Cosmetic);
}

void MagicPathSpark::UpdateVisuals(const PathGeometry& path, const SceneObject& pathSpace, float seconds) {
    Object().SetLocalAngle(Repeat(Object().LocalAngle() + m_rotationSpeed * seconds, 360.0f));
    m_t += seconds * m_speed / path.length();
    if (m_t > 1.0f || m_t < 0.0f) {
        Scatter(path);
        // Scatter picks a random moment of the flight, which suits the first one. A new flight has
        // to begin at 0, where the spark is invisible, or it would pop up midway.
        m_t = 0.0f;
    }
    // At m_t = 0.15 the presence is 0.5. It is full from 0.3 to 0.7.
    const float presence = Clamp01(std::min(m_t, 1.0f - m_t) / kFadeShare);
    m_spriteRenderer->color.a = presence;
    m_spriteRenderer->Object().SetLocalScale(presence);
    Object().SetPosition(pathSpace.TransformPoint(m_rails.PositionAt(m_t)));
}

}  // namespace Tandwick
