/*
 * Animates the picture on two levels: the object itself scales for the entrance and exit, while
 * m_scalingTransform breathes. Breathing starts when the entrance completes. Enable, Disable and
 * PlayDisableAnimation stop both tweens first, so they can interrupt each other at any moment.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Lantern/LanternScalingCandy.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(LanternScalingCandy);

constexpr float kSmallestScale = 0.2f;

}  // namespace

void LanternScalingCandy::OnCreate() {
    // Kept because the fades overwrite the renderer's alpha, and Enable needs the full value to
    // fade towards.
    m_color = m_spriteRenderer->color;
}

void LanternScalingCandy::CopyLookOf(const SceneObject& body) {
    // A body without a sprite leaves the previous picture in place.
    if (const Ref<SpriteRenderer> picture = body.GetInChildren<SpriteRenderer>()) {
        m_spriteRenderer->sprite = picture->sprite;
    }
}

void LanternScalingCandy::Enable() {
    StopAnimations();
    Object().SetActive(true);
    Object().SetLocalScale(kSmallestScale);
    // A stopped breath leaves its scale wherever it was, so it is put back to full size here.
    m_scalingTransform->SetLocalScale(1.0f);
    m_spriteRenderer->color = {m_color.r, m_color.g, m_color.b, 0.0f};
    m_transition = ScaleAndFade(1.0f, m_color.a, m_introTime).OnComplete([this] {
        // With the defaults it shrinks from 1 to 0.8 in a second, and grows back in the next.
        m_breathing = Tweens::Scale(m_scalingTransform, 1.0f - m_scaleDelta, m_scaleSpeed)
                          .SetEase(Ease::InOutSine)
                          .SetLoops(Tween::kForever, LoopType::Yoyo);
    });
}

void LanternScalingCandy::Disable() {
    StopAnimations();
    Object().SetActive(false);
}

void LanternScalingCandy::PlayDisableAnimation() {
    StopAnimations();
    // Starts from the current scale and alpha, so a release during the entrance shrinks without a
    // jump.
    m_transition = ScaleAndFade(kSmallestScale, 0.0f, m_outroTime).OnComplete([this] { Disable(); });
}

void LanternScalingCandy::StopAnimations() {
    m_transition.Kill();
    m_breathing.Kill();
}

Tween LanternScalingCandy::ScaleAndFade(float scale, float alpha, float seconds) {
    // Join runs the fade beside the scaling, so the whole sequence lasts the given seconds and not
    // twice that.
    return Tweens::Sequence(*this)
        .Append(Tweens::Scale(Object(), scale, seconds).SetEase(Ease::Linear))
        .Join(Tweens::Fade(m_spriteRenderer, alpha, seconds).SetEase(Ease::Linear));
}

}  // namespace Tandwick
