/*
 * Draws a finger's trail in two ways: as a smoothed line through its points, or as emitters moved
 * to the newest point. The emitters outlast the finger until their particles have thinned out.
 */
#include "Game/Scenes/Gameplay/Visuals/FingerTrace/FingerTrace.h"

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Game/Scenes/Gameplay/Utils/BezierPath.h"

namespace Tandwick {

REGISTER_COMPONENT(LineRendererFingerTrace);
REGISTER_COMPONENT(ParticleSystemFingerTrace);

constexpr int kSamplesPerSegment = 5;

void LineRendererFingerTrace::UpdatePositions(std::span<const Vec2> points) {
    FingerTraceBase::UpdatePositions(points);
    BezierPath::CalculateNoAlloc(points, m_bezierPath, kSamplesPerSegment);
    const std::size_t count = std::min<std::size_t>(m_maxPointsCount, m_bezierPath.size());
    // Keeps the newest end of the curve: of 600 points with a limit of 550, the oldest 50 are
    // dropped.
    m_lineRenderer->SetPoints(std::span(m_bezierPath).last(count));
}

void ParticleSystemFingerTrace::UpdatePositions(std::span<const Vec2> points) {
    FingerTraceBase::UpdatePositions(points);
    if (!points.empty()) {
        m_particlesRoot->SetLocalPosition(points.back());
    }
}

Task<> ParticleSystemFingerTrace::DieDown(bool isChild) {
    const std::vector<Ref<ParticleSystem>> emitters = m_particlesRoot->GetAllInChildren<ParticleSystem>(true);
    for (const Ref<ParticleSystem>& emitter : emitters) {
        emitter->Stop();
    }
    // Stopped emitters still have particles in the air. With a limit of 0 this waits for the last
    // one.
    co_await Until([&] {
        int alive = 0;
        for (const Ref<ParticleSystem>& emitter : emitters) {
            alive += emitter->ParticleCount();
        }
        return alive <= m_minParticlesCountToDestroy;
    });
    // The qualified call goes past this class's own Stop, which would start DieDown again.
    FingerTraceBase::Stop(isChild);
}

}  // namespace Tandwick
