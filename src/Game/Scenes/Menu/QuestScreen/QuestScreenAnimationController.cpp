/*
 * Plays the screen's appearance and disappearance clips and turns their end into signals, with
 * auto-play cleared before the listeners run.
 */
#include "Game/Scenes/Menu/QuestScreen/QuestScreenAnimationController.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/GameProgress/GameOptions.h"

namespace Tandwick {

REGISTER_COMPONENT(QuestScreenAnimationController);

void QuestScreenAnimationController::PlayAppearance() {
    m_animation->SetAndAutoPlay(m_appearanceClip, m_animationSpeed);
}

void QuestScreenAnimationController::PlayDisappearance() {
    // Without a clip no clip event would report the end, so the handler is called directly.
    // onQuestScreenDisappeared is then emitted before this method returns, so listeners must be
    // connected beforehand.
    if (GameOptions::instantScreenDisappearance || !m_disappearanceClip) {
        OnQuestScreenDisappeared();
        return;
    }
    m_animation->SetAndAutoPlay(m_disappearanceClip, m_animationSpeed);
}

void QuestScreenAnimationController::OnPlaySwipeSoundEffect() {
    if (m_swipeFeedback) {
        m_swipeFeedback->Play();
    }
}

void QuestScreenAnimationController::OnQuestScreenAppeared() {
    m_animation->ClearAutoPlay();
    onQuestScreenAppeared.Emit();
}

void QuestScreenAnimationController::OnQuestScreenDisappeared() {
    m_animation->ClearAutoPlay();
    onQuestScreenDisappeared.Emit();
}

}  // namespace Tandwick
