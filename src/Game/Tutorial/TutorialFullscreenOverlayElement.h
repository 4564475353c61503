#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Clip;
class ClipPlayer;

/// An animated part of a full-screen tutorial step.
class TutorialFullscreenOverlayElement final : public Component {
public:
    // Both give the seconds that it takes.
    float PlayAppearance() { return Play(m_appearanceClip); }
    float PlayDisappearance() { return Play(m_disappearanceClip); }

private:
    float Play(const Asset<Clip>& clip);

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_appearanceClip;
    Asset<Clip> m_disappearanceClip;

    COMPONENT(TutorialFullscreenOverlayElement, Component, (m_animation, m_appearanceClip, m_disappearanceClip))
};

}  // namespace Tandwick
