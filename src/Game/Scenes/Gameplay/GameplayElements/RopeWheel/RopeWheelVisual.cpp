/*
 * Checks the wheel's state in each late update and, when it has changed, fades sprites, scales the
 * handles and switches the touch zones. The first state is shown at once, with its tweens
 * completed. The glow follows touches instead, through signals connected at the start.
 */
#include "Game/Scenes/Gameplay/GameplayElements/RopeWheel/RopeWheelVisual.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/RopeWheel/RopeWheel.h"
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingRecordTouchZone.h"

namespace Tandwick {

REGISTER_COMPONENT(RopeWheelVisual);

void RopeWheelVisual::OnStart() {
    // Matches m_glowActive, which starts as false, so that the first touch fades the glow in from
    // nothing.
    m_glow->color.a = 0.0f;
    for (const Ref<RotatingRecordTouchZone>& zone : m_ropeWheel->touchZones()) {
        zone->SetFadeDuration(m_glowFadeDuration);
        zone->onTouchStateChanged.Connect(
            *this, [this](const RotatingRecordTouchZone& changed) { SetGlow(changed.isTouched()); });
    }
}

void RopeWheelVisual::OnLateUpdate() {
    const State state = StateOfWheel();
    if (state != m_state) {
        Show(state, !m_state);
        m_state = state;
    }
}

RopeWheelVisual::State RopeWheelVisual::StateOfWheel() const {
    // A rope that is not cut counts before the hook, so a wheel with both is connected.
    if (m_ropeWheel->HasRope()) {
        return State::Connected;
    }
    return m_ropeWheel->HasHook() ? State::NotConnected : State::Unusable;
}

void RopeWheelVisual::Show(State state, bool immediately) {
    const bool isConnected = state == State::Connected;
    const auto play = [immediately](const Tween& tween) {
        if (immediately) {
            tween.Complete();
        }
    };
    for (const Ref<SpriteRenderer>& sprite : m_objectsToFadeOnUnusable) {
        // A wheel still waiting for its hook's rope stays opaque, and only its handles are shrunk
        // away.
        const float alpha = state == State::Unusable ? m_unusableAlpha : 1.0f;
        // Ends a fade still running from the last state, which would work against the new one.
        Tweens::Kill(sprite);
        play(Tweens::Fade(sprite, alpha, m_unusableFadeDuration).SetEase(m_unusableFadeEase));
    }
    for (const Ref<SceneObject>& handle : m_handleObjects) {
        Tweens::Kill(handle);
        play(
            Tweens::Scale(handle, isConnected ? 1.0f : 0.0f, m_handleAnimationDuration).SetEase(m_handleAnimationEase));
    }
    for (const Ref<RotatingRecordTouchZone>& zone : m_ropeWheel->touchZones()) {
        zone->SetEnabled(isConnected);
    }
    if (!isConnected) {
        // Puts the glow out even if the handle was held when the rope was lost, without waiting
        // for a release.
        SetGlow(false);
    }
}

void RopeWheelVisual::SetGlow(bool glowing) {
    if (std::exchange(m_glowActive, glowing) != glowing) {
        Tweens::Kill(m_glow);
        Tweens::Fade(m_glow, glowing ? 1.0f : 0.0f, m_glowFadeDuration).SetEase(m_glowFadeEase);
    }
}

}  // namespace Tandwick
