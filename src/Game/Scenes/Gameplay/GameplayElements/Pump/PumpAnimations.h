#pragma once

#include "Engine/Scene/Template.h"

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

    Ref<Animator> m_animator;
    Ref<Pump> m_pump;
    /// These three may be missing.
    Template<> m_blowParticlesAirTemplate;
    Template<> m_blowParticlesWaterTemplate;
    Ref<FeedbackPlayer> m_onPumpActivatedEffects;

    COMPONENT(PumpAnimations, Component,
              (m_animator, m_pump, m_blowParticlesAirTemplate, m_blowParticlesWaterTemplate, m_onPumpActivatedEffects),
              (OnSpawnPumpParticles))
};

}  // namespace Tandwick
