/*
 * Shows the score of an event's run on the shared ribbon, with a title that depends on whether the
 * run is over and whether it beat the best one.
 */
#include "Game/Scenes/Gameplay/Visuals/Celebration/EventCelebrationMessage.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Text/Text.h"
#include "Modules/Localization/LocalizedText.h"

namespace Tandwick {

REGISTER_COMPONENT(EventCelebrationMessage);

void EventCelebrationMessage::AnimateAppearance(bool isLastLevel, int currentSequenceScore,
                                                int bestEventSequenceScore) {
    // A best score of 0 means there is nothing to beat: 150 against 120 is better, 150 against 0
    // isn't.
    const bool isBetter = bestEventSequenceScore > 0 && bestEventSequenceScore < currentSequenceScore;
    if (isBetter) {
        DelayResultScreen();
    }
    const char* title = "EVENT_GAMEPLAY_SCORE_RIBBON";
    if (isLastLevel) {
        title = isBetter ? "EVENT_NEW_BEST_SCORE" : "EVENT_GAMEPLAY_TOTAL_SCORE_RIBBON";
    }
    // The golden ribbon waits for the last level, even if the run is already ahead.
    ShowScore(title, std::to_string(currentSequenceScore), isBetter && isLastLevel);
    m_animation->Play(m_appearanceClip);
}

}  // namespace Tandwick
