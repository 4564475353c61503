#pragma once

#include "Game/Scenes/Shared/Notepad/ParticleSystemPoolObject.h"

namespace Tandwick {

class Animator;
class FeedbackPlayer;
class Pump;

/// Squeezes a pump and shows its puff: air, or bubbles under water.
class PumpAnimations final : public Component {
public:
    /// Called by the squeeze's clip.
    void OnSpawnPumpParticles();

private:
    void OnEnable() override;

    void OnPumpActivated();
    bool IsUnderWater() const;
    /// None when its template is missing.
    ParticleSystemPool* Puffs(bool underWater);

    Ref<Animator> m_animator;
    Ref<Pump> m_pump;
    /// These three may be missing.
    Template<ParticleSystemPoolObject> m_blowParticlesAirTemplate;
    Template<ParticleSystemPoolObject> m_blowParticlesWaterTemplate;
    Ref<FeedbackPlayer> m_onPumpActivatedEffects;

    // A player may squeeze a pump many times; each kind of puff is made only as often as they overlap.
    std::optional<ParticleSystemPool> m_airPuffs;
    std::optional<ParticleSystemPool> m_waterPuffs;

    COMPONENT(PumpAnimations, Component,
              (m_animator, m_pump, m_blowParticlesAirTemplate, m_blowParticlesWaterTemplate, m_onPumpActivatedEffects),
              (OnSpawnPumpParticles))
};

}  // namespace Tandwick
