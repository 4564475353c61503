/*
 * Plays the capture and the burst of a bubble from its signals. A picture with no bubble connects
 * to nothing.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/BubbleAnimations.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/Bubble.h"

namespace Tandwick {

REGISTER_COMPONENT(BubbleAnimations);

void BubbleAnimations::OnEnable() {
    if (!m_bubble) {
        return;
    }
    WhileEnabled().Keep(m_bubble->onPopped.Connect([this](bool) { OnBubblePopped(); }));
    WhileEnabled().Keep(m_bubble->onCapturedSomething.Connect(
        [this](BubbleTarget&, bool levelStart) { OnBubbleCapturedSomething(levelStart); }));
    // A capture made before this was enabled sent its signal unheard, so it is shown now, as at a
    // level start, without the effects.
    if (m_bubble->IsActivated()) {
        OnBubbleCapturedSomething(true);
    }
}

void BubbleAnimations::OnBubbleCapturedSomething(bool levelStart) {
    if (!levelStart) {
        m_bubbleCapturedEffects->Play();
    }
    m_animator->SetTrigger("OnBubbleCaughtTheCandy");
}

void BubbleAnimations::OnBubblePopped() {
    // The bubble destroys its object right after this signal, so the picture moves to the effects
    // container to play its burst there.
    Object().SetParentKeepingWorld(Object().GetInParents<LevelInfo>()->effectsContainer());
    m_animator->SetTrigger("OnBubblePopped");
    m_bubblePoppedEffects->Play();
}

}  // namespace Tandwick
