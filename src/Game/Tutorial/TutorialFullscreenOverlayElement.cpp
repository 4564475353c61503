#include "Game/Tutorial/TutorialFullscreenOverlayElement.h"

#include "Engine/Animation/ClipPlayer.h"

namespace Tandwick {

REGISTER_COMPONENT(TutorialFullscreenOverlayElement);

Task<> TutorialFullscreenOverlayElement::Play(Asset<Clip> clip) {
    co_await Seconds(m_animation->SetAndAutoPlay(clip) ? clip->Length() : 0.0f);
}

}  // namespace Tandwick
