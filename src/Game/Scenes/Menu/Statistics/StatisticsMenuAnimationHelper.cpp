/*
 * Starts the clips that turn between the two views on a clip player of their own, and plays the
 * swipe effect when called for it.
 */
#include "Game/Scenes/Menu/Statistics/StatisticsMenuAnimationHelper.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"

namespace Tandwick {

REGISTER_COMPONENT(StatisticsMenuAnimationHelper);

void StatisticsMenuAnimationHelper::PlayShowHintsView() {
    m_viewAnimation->Play(m_showHintsViewClip);
}

void StatisticsMenuAnimationHelper::PlayShowStatsView() {
    m_viewAnimation->Play(m_showStatsViewClip);
}

void StatisticsMenuAnimationHelper::OnPlaySwipeSoundEffect() {
    m_swipeFeedback->Play();
}

}  // namespace Tandwick
