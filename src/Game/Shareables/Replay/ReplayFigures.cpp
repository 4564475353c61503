/*
 * Small figures that react to the replay, two of them with a flag that lets repeated calls trigger
 * their effect once.
 */
#include "Game/Shareables/Replay/ReplayFigures.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"

namespace Tandwick {

REGISTER_COMPONENT(ResultScreenBouncer);
REGISTER_COMPONENT(ResultScreenGlumph);
REGISTER_COMPONENT(ShareablePlayOnAppearance);

namespace {

constexpr float kUnlitAlpha = 0.25f;
constexpr float kPunch = 0.3f;
constexpr float kPunchSeconds = 0.3f;

}  // namespace

void ResultScreenBouncer::SetWidth(float width) {
    // Only x is stretched: a width of 3 over a base of 2 gives a scale of 1.5.
    Object().SetLocalScale(Vec3(width / m_baseWidth, 1.0f, 1.0f));
}

void ResultScreenBouncer::Activate() {
    // The replay calls this in each frame after the bouncer's time, so only the first call since
    // Deactivate may play the effects.
    if (std::exchange(m_activated, true)) {
        return;
    }
    m_sprite->color.a = 1.0f;
    m_effects->Play();
    Tweens::PunchScale(Object(), Vec3(kPunch), kPunchSeconds, 0, 0.0f);
}

void ResultScreenBouncer::Deactivate() {
    m_activated = false;
    m_sprite->color.a = kUnlitAlpha;
}

void ResultScreenGlumph::OnPathAnimationFinished() {
    m_player->Play();
    // The excited animation plays once, and the looping idle one is queued behind it.
    m_skeleton->SetAnimation(0, m_animationNameExcited, false);
    m_skeleton->AddAnimation(0, m_animationNameIdle, true);
}

void ShareablePlayOnAppearance::OnLateUpdate() {
    if (!std::exchange(m_alreadyPlayed, true)) {
        m_effect->Play();
    }
}

}  // namespace Tandwick
