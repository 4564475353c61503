/*
 * Shows the old and new streak counts with a title for the kind of streak, then waits for the
 * summed length of the listed clips. The end of that wait does not hide the visuals;
 * OnAnimationFinished does.
 */
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarStreakAnimation.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Clip.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Text/Text.h"
#include "Game/Scenes/Menu/Statistics/WinStreakIndicator.h"
#include "Modules/Localization/LocalizedText.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarStreakAnimation);

void CalendarStreakAnimation::OnCreate() {
    m_visualsContainer->SetActive(false);
}

Task<> CalendarStreakAnimation::PlayAnimation(int oldStreakValue, int newStreakValue, bool isMedalStreak) {
    m_visualsContainer->SetActive(true);
    // The animator gets the same flag that picks the title below, so the two agree on the kind of
    // streak.
    m_unlockAnimator->SetBool("IsMedalStreak", isMedalStreak);
    for (const auto& text : m_oldStreakValueText) {
        text->text = std::to_string(oldStreakValue);
    }
    for (const auto& text : m_newStreakValueText) {
        text->text = std::to_string(newStreakValue);
    }
    m_streakTitleText->SetIdentifier(isMedalStreak ? m_medalStreakString : m_dailyStreakString);
    WinStreakIndicator::SetShouldShake(true);
    float seconds = 0;
    for (const auto& clip : m_animationClips) {
        // Clips of 1.5 and 0.5 seconds give a wait of 2; an empty list gives none.
        seconds += clip->Length();
    }
    co_await Seconds(seconds);
}

void CalendarStreakAnimation::OnPlaySoundEffect() {
    m_soundEffects->Play();
}

void CalendarStreakAnimation::OnAnimationFinished() {
    m_visualsContainer->SetActive(false);
}

}  // namespace Tandwick
