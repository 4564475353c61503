/*
 * Runs a whirlpool of bubbles in three layers. SpiralBubblesAnimation spawns them and watches how
 * near the centre they are, WaterSuctionBubble scales and fades each one in and out, and
 * SpiralMovement winds it inwards. A bubble that arrives is replaced at once in the list and
 * destroys itself when its fade ends, so the number in play stays the same until StopAnimation.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Water/SpiralBubblesAnimation.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/SpriteRenderer.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(SpiralMovement);
REGISTER_COMPONENT(WaterSuctionBubble);
REGISTER_COMPONENT(SpiralBubblesAnimation);

/// The share of the first bubbles' radius at which later ones appear.
constexpr float kRespawnRadius = 0.75f;

}  // namespace

void SpiralMovement::StartSpiral(float radius, float speed) {
    m_currentRadius = radius;
    m_speed = speed;
    m_angle = Random::Range(0.0f, 2.0f * kPi, RandomStream::Cosmetic);
    Place();
}

void SpiralMovement::OnUpdate() {
    if (m_isPaused) {
        return;
    }
    // Without the floor of 0 the radius would turn negative and carry the bubble out again on the
    // far side. It matters because a bubble goes on spiralling while it fades.
    m_currentRadius = std::max(0.0f, m_currentRadius - m_spiralTightness * Time::Delta());
    m_angle += m_speed * Time::Delta();
    Place();
}

void SpiralMovement::Place() {
    Object().SetLocalPosition(m_currentRadius * Vec2(std::cos(m_angle), std::sin(m_angle)));
}

void WaterSuctionBubble::Appear(float radius, float speed, float scale, float alpha) {
    m_spiralMovement->StartSpiral(radius, speed);
    Object().SetLocalScale(0.0f);
    m_spriteRenderer->color.a = 0.0f;
    AnimateTo(scale, alpha, m_showDuration);
}

void WaterSuctionBubble::Disappear(bool fast) {
    AnimateTo(0.0f, 0.0f, fast ? m_fastDestroyDuration : m_destroyDuration);
    m_sequence.OnComplete([this] { Object().Destroy(); });
}

void WaterSuctionBubble::AnimateTo(float scale, float alpha, float seconds) {
    // A bubble may be told to disappear while it is still appearing, and the two animations would
    // otherwise pull against each other.
    m_sequence.Kill();
    m_sequence = Tweens::Sequence(*this)
                     .Append(Tweens::Scale(Object(), scale, seconds))
                     .Join(Tweens::Fade(m_spriteRenderer, alpha, seconds));
}

void WaterSuctionBubble::SetPaused(bool paused) {
    m_spiralMovement->SetPaused(paused);
    m_sequence.SetTimeScale(paused ? 0.0f : 1.0f);
}

void SpiralBubblesAnimation::StartAnimation() {
    // The count is drawn once, and the new bubbles join those already in the list.
    for (int count = Random::Range(m_minBubblesCount, m_maxBubblesCount, RandomStream::Cosmetic); count > 0; --count) {
        m_activeBubbles.emplace_back(Spawn(m_radius));
    }
}

void SpiralBubblesAnimation::StopAnimation() {
    // The list is emptied first, so OnUpdate cannot replace bubbles that are fading out.
    for (const Ref<WaterSuctionBubble>& bubble : std::exchange(m_activeBubbles, {})) {
        bubble->Disappear(true);
    }
}

void SpiralBubblesAnimation::SetPaused(bool paused) {
    m_isPaused = paused;
    for (const Ref<WaterSuctionBubble>& bubble : m_activeBubbles) {
        bubble->SetPaused(paused);
    }
}

void SpiralBubblesAnimation::OnUpdate() {
    if (m_isPaused) {
        return;
    }
    for (Ref<WaterSuctionBubble>& bubble : m_activeBubbles) {
        if (Length(bubble->Object().LocalPosition2D()) <= m_deadDistance) {
            bubble->Disappear(false);
            // Overwrites the slot in place, which keeps the loop valid as the list never grows
            // here. With a radius of 2, a dead distance of 0.5 and a tightness of 1, the first
            // bubbles take 1.5 seconds to arrive and later ones, from 1.5, take 1.
            bubble = Spawn(kRespawnRadius * m_radius);
        }
    }
}

WaterSuctionBubble& SpiralBubblesAnimation::Spawn(float radius) {
    const float speed = Random::Range(m_minBubbleSpeed, m_maxBubbleSpeed, RandomStream::Cosmetic);
    const float scale = Random::Range(m_minBubbleScale, m_maxBubbleScale, RandomStream::Cosmetic);
    WaterSuctionBubble& bubble = m_bubbleTemplate.Instantiate(Object());
    bubble.Appear(radius, speed, scale, m_bubblesAlpha);
    return bubble;
}

}  // namespace Tandwick
