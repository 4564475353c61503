#pragma once

#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Curve.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {

/// Keeps a few pictures wandering over a canvas, each along a random path of its own.
class FakeUiParticlesIdle final : public Component {
public:
    /// Ranges are (min, max). Lengths are in the container's units, and curves run over a particle's life.
    struct ParticlesConfig {
        Template<> particleTemplate;
        Vec2 flyDurationRange{1};
        float startDelay = 0;
        /// The most that are alive at once, if it is positive.
        int emissionMax = -1;
        Vec2 emissionGapRange{1};
        Vec2 bezierAreaSize{0};
        Vec2 bezierDistanceRange{1};
        /// The start included.
        int bezierPoints = 6;
        Curve scalingCurve = Curve::Constant(1);
        Curve rotationCurve;

        RECORD(ParticlesConfig, (particleTemplate, flyDurationRange, startDelay, emissionMax, emissionGapRange,
                                 bezierAreaSize, bezierDistanceRange, bezierPoints, scalingCurve, rotationCurve))
    };

    /// Live particles fly on after a stop.
    void SetRunning(bool isRunning);
    void Clear();

private:
    struct ParticleRuntimeData {
        Ref<SceneObject> particle;
        Tween pathTween;
        float lifeTime = 0;
        float currentTime = 0;
    };

    void OnUpdate() override;

    void EmitIfDue();
    std::vector<Vec3> MakePath(Vec2 start) const;
    void Age(ParticleRuntimeData& data) const;

    ParticlesConfig m_particlesConfig;
    Ref<SceneObject> m_particlesContainer;
    std::vector<ParticleRuntimeData> m_particles;
    float m_newParticleDelay = 0;
    bool m_isRunning = false;

    COMPONENT(FakeUiParticlesIdle, Component, (m_particlesConfig, m_particlesContainer), (SetRunning, Clear))
};

}  // namespace Tandwick
