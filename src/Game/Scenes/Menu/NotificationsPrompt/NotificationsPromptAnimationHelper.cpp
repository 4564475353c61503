/*
 * Waits for a clip to finish at the configured speed, then raises the signal it was given.
 */
#include "Game/Scenes/Menu/NotificationsPrompt/NotificationsPromptAnimationHelper.h"

namespace Tandwick {

REGISTER_COMPONENT(NotificationsPromptAnimationHelper);

Task<> NotificationsPromptAnimationHelper::PlayThenEmit(Asset<Clip> clip, const Signal<>& onEnded) {
    co_await m_animation->Play(clip, m_animationSpeed);
    onEnded.Emit();
}

}  // namespace Tandwick
