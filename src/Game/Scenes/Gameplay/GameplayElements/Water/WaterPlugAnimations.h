#pragma once

#include <vector>

#include "Engine/Scene/Template.h"

namespace Tandwick {

class Animator;
class FeedbackPlayer;
class SpiralBubblesAnimation;
class Water;
class WaterBubbleParticle;
class WaterSuctionAnimations;

/// Pulls a plug's stopper, and shows a whirlpool for as long as there is water above it.
class WaterPlugAnimations final : public Component {
public:
    void SetWater(Ref<Water> water) { m_water = water; }
    void PlayOpening(bool withSuction);
    void SetPaused(bool paused);

    // Called by the opening clip.
    void StartSuctionEffect();
    void SpawnParticles();

private:
    void OnUpdate() override;

    /// Keeps the whirlpool under the surface.
    void FitWhirlpool();

    Ref<Animator> m_plugAnimator;
    Ref<SpiralBubblesAnimation> m_spiralBubblesAnimation;
    Ref<SceneObject> m_suctionWater;
    std::vector<Template<WaterBubbleParticle>> m_particleTemplates;
    int m_bubblesCount = 0;
    /// Half the size of the box in which the bubbles appear.
    Vec2 m_randomizationOffset{};
    float m_suctionDeathScale = 0.0f;
    Ref<WaterSuctionAnimations> m_waterSuctionAnimations;
    Ref<FeedbackPlayer> m_plugOpenedEffects;

    Ref<Water> m_water;
    bool m_needSuctionEffect = false;
    bool m_suctionIsActive = false;
    bool m_bubblesIsActive = false;
    bool m_isPaused = false;

    COMPONENT(WaterPlugAnimations, Component,
              (m_plugAnimator, m_spiralBubblesAnimation, m_suctionWater, m_particleTemplates, m_bubblesCount,
               m_randomizationOffset, m_suctionDeathScale, m_waterSuctionAnimations, m_plugOpenedEffects),
              (StartSuctionEffect, SpawnParticles))
};

}  // namespace Tandwick
