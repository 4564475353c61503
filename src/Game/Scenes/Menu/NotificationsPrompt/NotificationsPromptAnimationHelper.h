/*
 * Runs the prompt's two animations as tasks, each of which ends by raising its own signal. Both
 * share one task handle, so starting either replaces the handle of the other.
 */
#pragma once

#include "Engine/Animation/ClipPlayer.h"

namespace Tandwick {

/// Brings the notifications prompt in and takes it away.
class NotificationsPromptAnimationHelper final : public Component {
public:
    void PlayAppearance() { m_playing = Run(PlayThenEmit(m_appearanceClip, onNotificationsPromptAppeared)); }
    void PlayDisappearance() { m_playing = Run(PlayThenEmit(m_disappearanceClip, onNotificationsPromptDisappeared)); }

    Signal<> onNotificationsPromptAppeared;
    Signal<> onNotificationsPromptDisappeared;

private:
    // The signal is held by reference across the wait; both callers pass members of this object.
    Task<> PlayThenEmit(Asset<Clip> clip, const Signal<>& onEnded);

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_appearanceClip;
    Asset<Clip> m_disappearanceClip;
    float m_animationSpeed = 1.0f;

    TaskHandle m_playing;

    COMPONENT(NotificationsPromptAnimationHelper, Component,
              (m_animation, m_appearanceClip, m_disappearanceClip, m_animationSpeed))
};

}  // namespace Tandwick
