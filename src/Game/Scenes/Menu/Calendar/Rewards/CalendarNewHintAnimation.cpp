/*
 * Starts the new hint clip and tells the caller how long to wait before the next step.
 * PlayAnimation stores the indicator, which OnSetCorrectHintsNumber later brings up to date.
 */
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarNewHintAnimation.h"

#include "Engine/Animation/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Text/Text.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/Calendar/Indicators/HintsIndicator.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarNewHintAnimation);

float CalendarNewHintAnimation::PlayAnimation(HintsIndicator* target, int newHints) {
    m_hintsIndicator = target;
    m_animation->Play(m_animationClipNewHint);
    m_visualsContainer->SetActive(true);
    m_newHintsText->text = std::to_string(newHints);
    // A clip of 2 seconds with a lead of 0.5 gives 1.5; a clip shorter than the lead gives 0, not
    // a negative wait.
    return std::max(0.0f, m_animationClipNewHint->Length() - m_startNextAnimationEarlier);
}

void CalendarNewHintAnimation::OnPlaySoundEffect() {
    if (m_newHintsSoundEffect) {
        m_newHintsSoundEffect->Play();
    }
}

void CalendarNewHintAnimation::OnSetCorrectHintsNumber() {
    if (m_hintsIndicator) {
        // Reads the count at this moment from the progress, so it does not depend on the number
        // passed to PlayAnimation.
        m_hintsIndicator->ForceSetValueOrInfinity(Services::Get<OrvaneController>().GetProgress().GetHintsCurrent());
    }
    if (m_hintReceivedHudEffect) {
        m_hintReceivedHudEffect->Play();
    }
}

}  // namespace Tandwick
