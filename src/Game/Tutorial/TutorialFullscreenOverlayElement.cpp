/*
 * Starts a clip on the element's one player and holds the caller until it has elapsed.
 */
#include "Game/Tutorial/TutorialFullscreenOverlayElement.h"

#include "Engine/Animation/ClipPlayer.h"

namespace Tandwick {

REGISTER_COMPONENT(TutorialFullscreenOverlayElement);

Task<> TutorialFullscreenOverlayElement::Play(Asset<Clip> clip) {
    co_await m_animation->SetAndAutoPlay(clip).Elapsed();
}

}  // namespace Tandwick
