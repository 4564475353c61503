#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class ParticleSystem;
class TrailRenderer;

/// The streaks and the dust behind a moving candy. They rest while the level is scrolled, and after a jump. A candy
/// may go without any of the three.
class CandyTrailParticles final : public Component {
public:
    void SetColor(Color color);
    /// Wipes the trails, so that none is drawn from where the candy was to where it is now.
    void OnTeleported();

private:
    void OnEnable() override;
    void OnUpdate() override;

    void SetEmitting(bool emitting);
    void Rest();
    /// Over the two streaks that the candy has.
    void ForEachTrail(const std::function<void(TrailRenderer&)>& action) const;

    Ref<TrailRenderer> m_trail;
    Ref<TrailRenderer> m_trailLarge;
    Ref<ParticleSystem> m_dustParticles;
    float m_resetSeconds = 0.5f;

    float m_elapsingResetTime = 0.0f;

    COMPONENT(CandyTrailParticles, Component, (m_trail, m_trailLarge, m_dustParticles, m_resetSeconds))
};

}  // namespace Tandwick
