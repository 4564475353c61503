/*
 * Each flight is one coroutine: it holds a resting clip through the delay, plays the flight at the
 * set speed, leaves the card in the resting clip that follows and only then emits its signal.
 * Appearing and disappearing share that path with the hidden and idle clips swapped.
 */
#include "Game/Scenes/Menu/Carousel/MenuNotepadAnimationHelper.h"

#include "Engine/Animation/ClipPlayer.h"

namespace Tandwick {

REGISTER_COMPONENT(MenuNotepadAnimationHelper);

void MenuNotepadAnimationHelper::PlayAppearance(float delay) {
    m_playing = Run(Play(delay, m_hiddenClip, m_appearanceClip, m_idleClip, onLevelPreviewAppeared));
}

void MenuNotepadAnimationHelper::PlayDisappearance(float delay) {
    m_playing = Run(Play(delay, m_idleClip, m_disappearanceClip, m_hiddenClip, onLevelPreviewDisappeared));
}

void MenuNotepadAnimationHelper::HideVisuals() {
    // Otherwise a flight under way could go on to put its own closing clip over the hidden one and
    // emit its signal.
    m_playing.Cancel();
    m_animation->SetAndAutoPlay(m_hiddenClip);
}

void MenuNotepadAnimationHelper::OnDisable() {
    if (m_animation) {
        m_animation->SetAndAutoPlay(m_idleClip);
    }
}

Task<> MenuNotepadAnimationHelper::Play(float delay, Asset<Clip> before, Asset<Clip> clip, Asset<Clip> after,
                                        const Signal<>& onEnded) {
    constexpr float kShortestDelay = 0.001f;
    // With no real delay the opening clip is skipped and the flight starts at once.
    if (delay > kShortestDelay) {
        m_animation->SetAndAutoPlay(before);
        co_await Seconds(delay);
    }
    co_await m_animation->Play(clip, m_animationSpeed);
    m_animation->SetAndAutoPlay(after);
    onEnded.Emit();
}

}  // namespace Tandwick
