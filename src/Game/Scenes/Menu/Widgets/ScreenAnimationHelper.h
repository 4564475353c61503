#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class ClipPlayer;
struct Clip;

/// Brings a screen in and takes it away, with a clip for each.
class ScreenAnimationHelper : public Component {
public:
    /// Either replaces the one that is playing.
    void PlayAppearance() { m_playing = Run(PlayThenEmit(m_appearanceClip, onAppeared)); }
    void PlayDisappearance() { m_playing = Run(PlayThenEmit(m_disappearanceClip, onDisappeared)); }

    Signal<> onAppeared;
    Signal<> onDisappeared;

private:
    Task<> PlayThenEmit(const Asset<Clip>& clip, const Signal<>& onEnded);

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_appearanceClip;
    Asset<Clip> m_disappearanceClip;
    float m_animationSpeed = 1.0f;
    TaskHandle m_playing;

    COMPONENT(ScreenAnimationHelper, Component, (m_animation, m_appearanceClip, m_disappearanceClip, m_animationSpeed))
};

}  // namespace Tandwick
