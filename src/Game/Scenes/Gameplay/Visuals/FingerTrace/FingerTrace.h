#pragma once

#include <vector>

#include "Game/Skins/Traces/FingerTraceBase.h"

namespace Tandwick {

class LineRenderer;

/// A smooth line through the trail. It vanishes when the finger lifts.
class LineRendererFingerTrace final : public FingerTraceBase {
public:
    void UpdatePositions(std::span<const Vec2> points) override;

private:
    Ref<LineRenderer> m_lineRenderer;
    int m_maxPointsCount = 550;
    std::vector<Vec2> m_bezierPath;

    COMPONENT(LineRendererFingerTrace, FingerTraceBase, (m_lineRenderer, m_maxPointsCount))
};

/// Emitters that follow the finger, and die down after it lifts.
class ParticleSystemFingerTrace final : public FingerTraceBase {
public:
    using FingerTraceBase::Stop;
    void UpdatePositions(std::span<const Vec2> points) override;

private:
    void Stop(bool isChild) override { Run(DieDown(isChild)); }
    Task<> DieDown(bool isChild);

    int m_minParticlesCountToDestroy = 0;
    Ref<SceneObject> m_particlesRoot;

    COMPONENT(ParticleSystemFingerTrace, FingerTraceBase, (m_minParticlesCountToDestroy, m_particlesRoot))
};

}  // namespace Tandwick
