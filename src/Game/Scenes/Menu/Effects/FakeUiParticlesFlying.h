#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Curve.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {

class FeedbackPlayer;

/// Sends groups of small pictures from one place on a canvas to another, each on a curve of its own.
class FakeUiParticlesFlying final : public Component {
public:
    struct ParticleRuntimeData;
    using Callback = std::function<void(const ParticleRuntimeData&)>;

    /// One group. A run takes a copy, so changing it afterwards affects only later runs.
    struct ParticlesConfig {
        Template<> particleTemplate;
        /// Seconds, (min, max).
        Vec2 flyDurationRange{1};
        float startDelay = 0;
        /// So many start together, and so many one after another.
        int burstCount = 0;
        int emissionCount = 0;
        float emissionDuration = 1;
        /// Where the curve's control point lies between start and end, and how far it strays, as shares of the way.
        float bezierAnchor = 0;
        float bezierDeviationRatio = 0.7f;
        Curve scalingCurve = Curve::Constant(1);
        Curve rotationCurve;
        bool playOnDestroyedEffect = false;
        Ref<FeedbackPlayer> onParticleDestroyedEffect;
        Callback onParticleWasBorn;
        Callback onParticleDestroyed;

        float flyDurationRandom() const;
        float emissionDelayBetweenParticles() const { return emissionCount > 0 ? emissionDuration / emissionCount : 0; }

        RECORD(ParticlesConfig, (particleTemplate, flyDurationRange, startDelay, burstCount, emissionCount,
                                 emissionDuration, bezierAnchor, bezierDeviationRatio, scalingCurve, rotationCurve,
                                 playOnDestroyedEffect, onParticleDestroyedEffect))
    };

    /// One particle. Times count from the start of its run.
    struct ParticleRuntimeData {
        Ref<SceneObject> particle;
        std::shared_ptr<const ParticlesConfig> config;
        float birthTime = 0;
        float deathTime = 0;
        /// The start, the control point and the end, in the world.
        Vec3 pointA{0};
        Vec3 pointB{0};
        Vec3 pointC{0};
        float currentTime = 0;
        bool wasBorn = false;
    };

    std::vector<ParticlesConfig> particlesConfig;

    /// Starts a flight of every group.
    void Run(const SceneObject& from, const SceneObject& to, bool clearOldParticles);
    /// Raises no callbacks and plays no effects.
    void Clear();
    bool IsFlying() const { return !m_particles.empty(); }

private:
    void OnUpdate() override;

    void Launch(const ParticlesConfig& group, Vec3 from, Vec3 to);

    /// Its own object when empty.
    Ref<SceneObject> m_particlesContainer;
    /// Shared, so that a callback may run or clear while they are being walked.
    std::vector<std::shared_ptr<ParticleRuntimeData>> m_particles;

    COMPONENT(FakeUiParticlesFlying, Component, (particlesConfig, m_particlesContainer), (Clear))
};

}  // namespace Tandwick
