/*
 * Emits pictures one at a time while running, and sends each along a random path with a tween.
 * Each update counts down to the next particle, then scales and turns the live ones by their age
 * and drops those that are gone. The random draws use the cosmetic stream.
 */
#include "Game/Scenes/Shared/Effects/FakeUiParticlesIdle.h"

#include <utility>

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Random.h"

namespace Tandwick {

REGISTER_COMPONENT(FakeUiParticlesIdle);

namespace {

/// How far the later steps of a path stray from the direction of its first.
constexpr float kWander = 0.9f;

float Draw(Vec2 range) {
    return Random::Range(range.x, range.y, RandomStream::Cosmetic);
}

}  // namespace

void FakeUiParticlesIdle::SetRunning(bool isRunning) {
    // Only a change of state restarts the delay, so a repeated start does not put off the next
    // particle.
    if (std::exchange(m_isRunning, isRunning) != isRunning) {
        m_newParticleDelay = m_particlesConfig.startDelay;
    }
}

void FakeUiParticlesIdle::Clear() {
    for (const ParticleRuntimeData& data : std::exchange(m_particles, {})) {
        if (data.particle) {
            data.particle->Destroy();
        }
    }
}

void FakeUiParticlesIdle::OnUpdate() {
    if (m_isRunning) {
        EmitIfDue();
    }
    for (ParticleRuntimeData& data : m_particles) {
        if (data.particle) {
            Age(data);
        }
    }
    // Dropped after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(m_particles, [](const ParticleRuntimeData& data) { return !data.particle; });
}

void FakeUiParticlesIdle::EmitIfDue() {
    const ParticlesConfig& config = m_particlesConfig;
    m_newParticleDelay -= Time::Delta();
    // The delay runs on below zero while the limit holds, so a new particle comes in the first
    // update that finds room.
    if (m_newParticleDelay > 0 || (config.emissionMax > 0 && std::ssize(m_particles) >= config.emissionMax)) {
        return;
    }
    RandomGenerator& random = Random::Generator(RandomStream::Cosmetic);
    // Centres the area on the container's origin: with a size of (800, 600), a draw of (0.75, 0.5)
    // starts at (200, 0).
    const Vec2 start = config.bezierAreaSize * (Vec2{random.Value(), random.Value()} - 0.5f);
    const float duration = Draw(config.flyDurationRange);
    SceneObject& particle = config.particleTemplate.Instantiate(m_particlesContainer);
    particle.SetLocalPosition(start);
    m_particles.push_back({particle, Tweens::MoveThrough(particle, MakePath(start), duration), duration});
    m_newParticleDelay = Draw(config.emissionGapRange);
}

std::vector<Vec3> FakeUiParticlesIdle::MakePath(Vec2 start) const {
    const Vec2 distances = m_particlesConfig.bezierDistanceRange;
    const Vec2 firstStep = Random::InsideUnitCircle(RandomStream::Cosmetic);
    // The first step keeps its drawn length, so it can be shorter than the range: (0.3, 0.4) with
    // a distance of 10 moves 5 units.
    Vec2 point = start + firstStep * Draw(distances);
    std::vector<Vec3> path{m_particlesContainer->TransformPoint(point)};
    // Counts from 2 because the start and the first step are points already. With 6 points the
    // path holds 5, as the particle itself stands at the start.
    for (int count = 2; count < m_particlesConfig.bezierPoints; ++count) {
        // As the stray is shorter than the unit vector it is added to, a heading stays within
        // about 64 degrees of the first step and the path never doubles back.
        const Vec2 heading =
            Normalized(Normalized(firstStep) + kWander * Random::InsideUnitCircle(RandomStream::Cosmetic));
        point += heading * Draw(distances);
        path.push_back(m_particlesContainer->TransformPoint(point));
    }
    return path;
}

void FakeUiParticlesIdle::Age(ParticleRuntimeData& data) const {
    data.currentTime += Time::Delta();
    // Also ends a particle whose tween has stopped early. A lifetime of 0 leaves here, before the
    // division below.
    if (data.currentTime >= data.lifeTime || !data.pathTween.IsActive()) {
        data.particle->Destroy();
        return;
    }
    const float share = data.currentTime / data.lifeTime;
    data.particle->SetLocalScale(m_particlesConfig.scalingCurve.Evaluate(share));
    data.particle->SetLocalAngle(m_particlesConfig.rotationCurve.Evaluate(share));
}

}  // namespace Tandwick
