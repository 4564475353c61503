/*
 * Raises a bubble from the spot given to Init, wobbles it about its starting x, shrinks it near
 * the surface and destroys it above. OnUpdate works out position and scale in every unpaused
 * frame, but Place writes them to the object only when the frame shows or, from OnPrepareDraw,
 * when a placing is owed.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Water/BaseWaterParticle.h"

#include "Engine/Core/Random.h"

namespace Tandwick {
namespace {

float Draw(Vec2 range) {
    return Random::Range(range.x, range.y, RandomStream::Cosmetic);
}

}  // namespace

void BaseWaterParticle::Init(Vec3 initialPosition) {
    m_position = initialPosition;
    m_initialPosition = initialPosition;
    m_time = 0.0f;
    m_flowSpeed = Draw(m_flowSpeedRandom);
    m_fluctuation.clear();
    for (const FluctuationRandom& ranges : m_fluctuationRandom) {
        m_fluctuation.push_back({Draw(ranges.horizontalRandom), Draw(ranges.speedRandom)});
    }
    Object().SetLocalAngle(static_cast<float>(Random::Range(0, 360, RandomStream::Cosmetic)));
    SetPosition(initialPosition);
}

void BaseWaterParticle::OnUpdate() {
    if (paused) {
        return;
    }
    m_time += Time::Delta();
    const float depth = DistanceToSurface(m_position);
    if (depth < 0.0f) {
        Object().Destroy();
        return;
    }
    // Rebuilt from the start each frame, so that the wobbles do not pile up.
    m_position.x = m_initialPosition.x;
    for (const Fluctuation& wobble : m_fluctuation) {
        m_position.x += wobble.horizontal * std::sin(wobble.speed * m_time);
    }
    m_position.y += m_flowSpeed * Time::Delta();
    if (depth < 1.0f) {
        // At depth 0.5 this gives 0.75, at 0.1 it gives 0.19, and at the surface 0.
        m_scale = 1.0f - (1.0f - depth) * (1.0f - depth);
    }
    if (m_placing.ShowsNow()) {
        Place();
    }
}

void BaseWaterParticle::OnPrepareDraw() {
    if (m_placing.Owed()) {
        Place();
    }
}

void BaseWaterParticle::Place() {
    SetPosition(m_position);
    if (m_scale) {
        Object().SetLocalScale(*m_scale);
    }
}

}  // namespace Tandwick
