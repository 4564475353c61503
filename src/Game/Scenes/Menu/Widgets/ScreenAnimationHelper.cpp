/*
 * Waits for a clip to play at the set speed, then emits the signal that belongs to it.
 */
#include "Game/Scenes/Menu/Widgets/ScreenAnimationHelper.h"

#include "Engine/Animation/ClipPlayer.h"

namespace Tandwick {

REGISTER_COMPONENT(ScreenAnimationHelper);

Task<> ScreenAnimationHelper::PlayThenEmit(const Asset<Clip>& clip, const Signal<>& onEnded) {
    co_await m_animation->Play(clip, m_animationSpeed);
    onEnded.Emit();
}

}  // namespace Tandwick
