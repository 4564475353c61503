/*
 * Builds the finger's endless loop once, and plays or pauses it by the alpha it is given. The loop
 * fades the sprite's colour while callers set the material's, so neither overwrites the other.
 */
#include "Game/Scenes/Gameplay/Hints/HandPlaced/FingerHintAnimated.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(FingerHintAnimated);

constexpr float kLeastVisibleAlpha = 0.001f;

}  // namespace

void FingerHintAnimated::OnCreate() {
    ObjectTracker::Track(*this);
    SetColor(color());
}

Color FingerHintAnimated::color() const {
    return m_sprite->material.color;
}

void FingerHintAnimated::SetColor(Color color) {
    // GameplayHint calls this from its own OnCreate, which may run before this object's, so the
    // first call builds the loop.
    if (!m_animation) {
        BuildLoop();
    }
    m_sprite->material.color = color;
    if (color.a > kLeastVisibleAlpha) {
        m_animation->Play();
    } else {
        m_animation->Pause();
    }
}

void FingerHintAnimated::BuildLoop() {
    m_sprite->color.a = 0.0f;
    if (!m_pathMarkers.empty()) {
        m_fingerPointer->SetLocalPosition(m_pathMarkers.front()->LocalPosition2D());
    }
    Tween loop = Tweens::Sequence(*this);
    loop.Append(Tweens::Fade(m_sprite, 1.0f, m_fadeInOutDuration).SetEase(m_fadeInEasing));
    loop.AppendInterval(m_stayPauseDuration);
    // The pointer already stands on the first marker, so the moves begin with the second. With
    // fewer than two markers the finger just fades in and out.
    for (std::size_t i = 1; i < m_pathMarkers.size(); ++i) {
        const Vec2 to = m_pathMarkers[i]->LocalPosition2D();
        // Speed is the same on long and short legs: 3 units at a speed of 2 take 1.5 seconds.
        const float seconds = Distance(m_pathMarkers[i - 1]->LocalPosition2D(), to) / m_movementSpeed;
        loop.Append(Tweens::Move(m_fingerPointer, to, seconds).SetEase(m_movementEasing));
    }
    loop.AppendInterval(m_stayPauseDuration);
    loop.Append(Tweens::Fade(m_sprite, 0.0f, m_fadeInOutDuration).SetEase(m_fadeOutEasing));
    loop.AppendInterval(m_stayPauseDuration);
    m_animation = loop.SetLoops(Tween::kForever);
}

}  // namespace Tandwick
