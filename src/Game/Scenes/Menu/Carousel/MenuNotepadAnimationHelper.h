#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class ClipPlayer;
struct Clip;

/// Flies one card of a carousel in and out. A card that is switched off comes back in plain view.
class MenuNotepadAnimationHelper final : public Component {
public:
    void PlayAppearance(float delay);
    void PlayDisappearance(float delay);
    void HideVisuals();

    Signal<> onLevelPreviewAppeared;
    Signal<> onLevelPreviewDisappeared;

private:
    void OnDisable() override;
    Task<> Play(float delay, Asset<Clip> before, Asset<Clip> clip, Asset<Clip> after, const Signal<>& onEnded);

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_appearanceClip;
    Asset<Clip> m_disappearanceClip;
    Asset<Clip> m_idleClip;
    Asset<Clip> m_hiddenClip;
    float m_animationSpeed = 1.0f;
    TaskHandle m_playing;

    COMPONENT(MenuNotepadAnimationHelper, Component,
              (m_animation, m_appearanceClip, m_disappearanceClip, m_idleClip, m_hiddenClip, m_animationSpeed))
};

}  // namespace Tandwick
