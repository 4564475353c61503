/*
 * Covers the level with a blank page and starts the drawing clip with its sound. The clip calls
 * back when the pencil has begun and when it is done, and those calls set the flags that
 * HasDrawnDownTo reads.
 */
#include "Game/Scenes/Shared/IntroPencilAnimation/IntroPencilAnimation.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"

namespace Tandwick {

REGISTER_COMPONENT(IntroPencilAnimation);

void IntroPencilAnimation::OnStart() {
    if (m_playAutomatically) {
        Play();
    }
}

void IntroPencilAnimation::Play() {
    HideOriginalMask();
    m_pencilDrawingSound->Play();
    m_animation->Play(m_animationClip, m_animationSpeed);
}

void IntroPencilAnimation::HideOriginalMask() {
    m_blankPage->SetActive(true);
}

void IntroPencilAnimation::ShowOriginalMask() {
    m_blankPage->SetActive(false);
    // From here on every height counts as drawn, wherever the pencil goes.
    m_animationFinished = true;
}

}  // namespace Tandwick
