#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Clip;
class ClipPlayer;

/// An animated part of a full-screen tutorial step.
class TutorialFullscreenOverlayElement final : public Component {
public:
    // Each ends with its clip.
    Task<> PlayAppearance() { return Play(m_appearanceClip); }
    Task<> PlayDisappearance() { return Play(m_disappearanceClip); }

private:
    Task<> Play(Asset<Clip> clip);

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_appearanceClip;
    Asset<Clip> m_disappearanceClip;

    COMPONENT(TutorialFullscreenOverlayElement, Component, (m_animation, m_appearanceClip, m_disappearanceClip))
};

}  // namespace Tandwick
