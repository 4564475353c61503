#include "Game/Tutorial/TutorialFullscreenOverlayElement.h"

#include "Engine/Animation/ClipPlayer.h"

namespace Tandwick {

REGISTER_COMPONENT(TutorialFullscreenOverlayElement);

float TutorialFullscreenOverlayElement::Play(const Asset<Clip>& clip) {
    return m_animation->SetAndAutoPlay(clip) ? clip->Length() : 0.0f;
}

}  // namespace Tandwick
