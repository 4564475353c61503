/*
 * Flies scene objects along quadratic curves from one place to another. Run launches the groups,
 * and Launch fixes the birth time, death time and curve of each particle in advance. OnUpdate then
 * moves the clock of every flight, places its particle or lets it arrive, and drops flights that
 * are over from m_particles. Callbacks run in the middle of that walk and may start or clear
 * flights.
 */
#include "Game/Scenes/Menu/Effects/FakeUiParticlesFlying.h"

#include <utility>

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Core/Random.h"

namespace Tandwick {

REGISTER_COMPONENT(FakeUiParticlesFlying);

namespace {

using Flight = FakeUiParticlesFlying::ParticleRuntimeData;

bool IsOver(const std::shared_ptr<Flight>& flight) {
    // A particle destroyed from elsewhere ends its flight too, without the effects and callback of
    // an arrival.
    return !flight->particle || flight->currentTime >= flight->deathTime;
}

void Arrive(const Flight& flight) {
    const auto& config = *flight.config;
    if (config.playOnDestroyedEffect && config.onParticleDestroyedEffect) {
        config.onParticleDestroyedEffect->Play();
    }
    if (const Ref<FeedbackPlayer> ownEffect = flight.particle->Get<FeedbackPlayer>()) {
        ownEffect->Play();
        // The particle has to outlive its own effect, so its destruction waits for the effect's
        // duration.
        flight.particle->Destroy(ownEffect->TotalDuration());
    } else {
        flight.particle->Destroy();
    }
    if (config.onParticleDestroyed) {
        config.onParticleDestroyed(flight);
    }
}

void Place(const Flight& flight) {
    // Runs from 0 at birth to 1 at death: born at 0.5 and dying at 1.5, a particle at 0.75 has
    // 0.25.
    const float t = InverseLerp(flight.birthTime, flight.deathTime, flight.currentTime);
    SceneObject& particle = *flight.particle;
    particle.SetLocalScale(flight.config->scalingCurve.Evaluate(t));
    particle.SetLocalAngle(flight.config->rotationCurve.Evaluate(t));
    // Two nested blends make the curve; halfway it is a quarter A, half B and a quarter C.
    particle.SetPosition(Lerp(Lerp(flight.pointA, flight.pointB, t), Lerp(flight.pointB, flight.pointC, t), t));
    // Switched on after it is placed, so it doesn't show at the template's position first.
    particle.SetActive(flight.wasBorn);
}

void Advance(Flight& flight) {
    flight.currentTime += Time::Delta();
    if (!flight.wasBorn && flight.currentTime >= flight.birthTime) {
        flight.wasBorn = true;
        if (flight.config->onParticleWasBorn) {
            flight.config->onParticleWasBorn(flight);
        }
    }
    // The birth callback may have destroyed the particle, for instance through Clear.
    if (!flight.particle) {
        return;
    }
    if (flight.currentTime >= flight.deathTime) {
        Arrive(flight);
    } else {
        Place(flight);
    }
}

}  // namespace

float FakeUiParticlesFlying::ParticlesConfig::flyDurationRandom() const {
    return Random::Range(flyDurationRange.x, flyDurationRange.y, RandomStream::Cosmetic);
}

void FakeUiParticlesFlying::Run(const SceneObject& from, const SceneObject& to, bool clearOldParticles) {
    if (IsFlying()) {
        Log::Warning("Running particles before finishing previous animation.");
    }
    if (clearOldParticles) {
        Clear();
    }
    for (const ParticlesConfig& group : particlesConfig) {
        Launch(group, from.Position(), to.Position());
    }
}

void FakeUiParticlesFlying::Launch(const ParticlesConfig& group, Vec3 from, Vec3 to) {
    const auto config = std::make_shared<const ParticlesConfig>(group);
    // Unclamped, so an anchor below 0 or above 1 puts the control point beyond the ends. Over a
    // distance of 200, a ratio of 0.7 lets it stray by up to 140.
    const Vec3 anchor = LerpUnclamped(from, to, group.bezierAnchor);
    const float deviation = glm::distance(from, to) * group.bezierDeviationRatio;
    SceneObject& container = m_particlesContainer ? *m_particlesContainer : Object();

    const auto add = [&](float birth) {
        SceneObject& particle =
            group.particleTemplate.Instantiate(container, [](SceneObject& copy) { copy.SetActive(false); });
        const float death = birth + group.flyDurationRandom();
        const Vec3 control = anchor + Vec3(Random::InsideUnitCircle(RandomStream::Cosmetic) * deviation, 0);
        m_particles.push_back(std::make_shared<Flight>(Flight{particle, config, birth, death, from, control, to}));
    };
    for (int index = 0; index < group.burstCount; ++index) {
        add(group.startDelay);
    }
    for (int index = 0; index < group.emissionCount; ++index) {
        // With a start delay of 0.2 and four particles over 1 second, births fall at 0.2, 0.45,
        // 0.7 and 0.95.
        add(group.startDelay + group.emissionDelayBetweenParticles() * index);
    }
}

void FakeUiParticlesFlying::Clear() {
    for (const auto& flight : std::exchange(m_particles, {})) {
        if (flight->particle) {
            flight->particle->Destroy();
        }
    }
}

void FakeUiParticlesFlying::OnUpdate() {
    // Walks a copy, so flights launched by a callback wait for the next update.
    for (const auto flights = m_particles; const auto& flight : flights) {
        if (flight->particle) {
            Advance(*flight);
        }
        if (IsOver(flight)) {
            std::erase(m_particles, flight);
        }
    }
}

}  // namespace Tandwick
