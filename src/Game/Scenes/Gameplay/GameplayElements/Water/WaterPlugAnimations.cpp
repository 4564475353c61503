/*
 * Plays a plug's opening and runs the whirlpool that follows. PlayOpening notes whether suction is
 * wanted and starts the animator, whose clip calls back to start the whirlpool and release
 * bubbles. From then on OnUpdate fits the whirlpool to the falling water, until it is too small
 * and fades out. SetWater has to come before the clip's calls, which use the water unchecked.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterPlugAnimations.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/SpiralBubblesAnimation.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterBubbleParticle.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterSuctionAnimations.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {

REGISTER_COMPONENT(WaterPlugAnimations);

void WaterPlugAnimations::PlayOpening(bool withSuction) {
    m_needSuctionEffect = withSuction;
    m_plugAnimator->SetBool("isOpen", true);
    m_plugOpenedEffects->Play();
}

void WaterPlugAnimations::SetPaused(bool paused) {
    m_isPaused = paused;
    m_plugAnimator->SetSpeed(paused ? 0.0f : 1.0f);
    m_spiralBubblesAnimation->SetPaused(paused);
    m_waterSuctionAnimations->SetPaused(paused);
}

void WaterPlugAnimations::StartSuctionEffect() {
    if (!m_needSuctionEffect) {
        return;
    }
    m_suctionWater->SetActive(true);
    // StartSuction takes its final size from this limit, so the limit has to be set first.
    FitWhirlpool();
    m_spiralBubblesAnimation->StartAnimation();
    m_waterSuctionAnimations->StartSuction();
    m_suctionIsActive = true;
    m_bubblesIsActive = true;
}

void WaterPlugAnimations::SpawnParticles() {
    for (int i = 0; i < m_bubblesCount; ++i) {
        WaterBubbleParticle& bubble = TakeRandom(m_particleTemplates, RandomStream::Cosmetic).Instantiate(Object());
        const float x = Random::Range(-m_randomizationOffset.x, m_randomizationOffset.x, RandomStream::Cosmetic);
        const float y = Random::Range(-m_randomizationOffset.y, m_randomizationOffset.y, RandomStream::Cosmetic);
        // The random offset is in this object's space, so the box turns and scales with the plug.
        bubble.Init(*m_water, Object().TransformPoint(Vec2(x, y)));
    }
}

void WaterPlugAnimations::OnUpdate() {
    if (!m_water || m_isPaused || !m_suctionIsActive) {
        return;
    }
    FitWhirlpool();
    // The flag lets the spiral stop once, at the first shrink, while the whirlpool itself goes on.
    if (m_waterSuctionAnimations->scaleIsDecreasing() && m_bubblesIsActive) {
        m_spiralBubblesAnimation->StopAnimation();
        m_bubblesIsActive = false;
    }
    if (m_waterSuctionAnimations->Object().LocalScale().x < m_suctionDeathScale) {
        // Ends the fitting as well, so that the fade-out is requested once and no further limits
        // are set.
        m_suctionIsActive = false;
        m_waterSuctionAnimations->FinishSuction();
    }
}

void WaterPlugAnimations::FitWhirlpool() {
    // The depth is divided by the world scale to be in local units, and doubled because the scale
    // is a diameter. With the surface at 5, the plug at 2 and a scale of 1.5, the depth is 2 and
    // the limit 4. A plug above the surface gets 0.
    const float depth = (m_water->currentWaterLevel() - Object().Position().y) / Object().WorldScale().y;
    m_waterSuctionAnimations->ClampScale(2.0f * std::max(depth, 0.0f));
}

}  // namespace Tandwick
