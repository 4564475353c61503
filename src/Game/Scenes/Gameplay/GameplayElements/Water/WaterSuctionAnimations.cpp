/*
 * Fades and scales the whirlpool in and out, and spins it. ClampScale just stores a limit:
 * StartSuction uses it to choose the size to grow to, and OnUpdate cuts the scale down to it.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterSuctionAnimations.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(WaterSuctionAnimations);

constexpr float kRippleSpeed = 0.5f;

}  // namespace

void WaterSuctionAnimations::OnCreate() {
    m_spriteRenderer->color.a = 0.0f;
    Object().SetLocalScale(m_startScale);
    // Without this the limit would be 0, and the first update would collapse the whirlpool and
    // report it as shrinking.
    m_clampedScale = m_startScale;
}

void WaterSuctionAnimations::StartSuction() {
    AnimateTo(1.0f, std::min(m_clampedScale, m_maxScale), m_showDuration);
}

void WaterSuctionAnimations::FinishSuction() {
    AnimateTo(0.0f, 0.0f, m_hideDuration);
}

void WaterSuctionAnimations::AnimateTo(float alpha, float scale, float seconds) {
    // Hiding may begin while the showing still runs, and the two would pull at the same alpha and
    // scale.
    m_sequence.Kill();
    m_sequence = Tweens::Sequence(*this)
                     .Append(Tweens::Fade(m_spriteRenderer, alpha, seconds))
                     .Join(Tweens::Scale(Object(), scale, seconds));
}

void WaterSuctionAnimations::SetPaused(bool paused) {
    m_isPaused = paused;
    m_sequence.SetTimeScale(paused ? 0.0f : 1.0f);
    m_spriteRenderer->material.SetFloat("_Speed", paused ? 0.0f : kRippleSpeed);
}

void WaterSuctionAnimations::OnUpdate() {
    if (m_isPaused) {
        return;
    }
    Object().SetLocalAngle(Repeat(Object().LocalAngle() + m_rotationSpeed * Time::Delta(), 360.0f));
    // A higher limit does not enlarge the whirlpool. At scale 3 a limit of 4 changes nothing,
    // while a limit of 2 sets it to 2 and raises the flag for good.
    if (Object().LocalScale().x > m_clampedScale) {
        Object().SetLocalScale(m_clampedScale);
        m_scaleIsDecreasing = true;
    }
}

}  // namespace Tandwick
