#pragma once

#include <span>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class LineRenderer;

/// What a swiping finger leaves on the page. It stands at the level's origin, and its child traces mirror it.
class FingerTraceBase : public Component {
public:
    /// The finger's recent positions in level space, oldest first.
    virtual void UpdatePositions(std::span<const Vec2> points);
    void Stop();

protected:
    /// A child is switched off, and a root destroyed.
    virtual void Stop(bool isChild);

private:
    std::vector<Ref<FingerTraceBase>> m_childTraces;

    COMPONENT(FingerTraceBase, Component, (m_childTraces))
};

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
