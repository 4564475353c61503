/*
 * Flies a star to its calendar day while a ring fills from the old share to the new one.
 * PlayAnimation picks the clip and stores the day and both shares. While the clip runs,
 * OnLateUpdate turns m_starProgress into the ring's fill and OnMoveToDay starts the glide.
 * OnAnimationFinished gives the day its own stars back.
 */
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarStarAnimation.h"

#include "Engine/Animation/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarDay.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarFilledSprite.h"
#include "Game/Scenes/Menu/Calendar/Rewards/RewardAnimations.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarStarAnimation);

void CalendarStarAnimation::OnCreate() {
    if (!m_selfTransform) {
        m_selfTransform = Object();
    }
}

Task<> CalendarStarAnimation::PlayAnimation(Ref<CalendarDay> calendarDay, LevelRecord currentProgress,
                                            LevelRecord::Progress previousProgress) {
    const bool daily = currentProgress.dailyIsBest();
    const LevelRecord::Progress& progress = daily ? currentProgress.daily : currentProgress.any;
    m_calendarDay = calendarDay;
    // The day's own stars stay hidden until OnAnimationFinished, so they do not show beside the
    // flying one.
    calendarDay->SetStarsVisible(false);
    const Asset<Clip>& clip = progress.allStarsCollected() && daily ? m_fullStarsClip : m_notFullStarsClip;
    const Ending played = m_animation->Play(clip);
    m_starsGolden.m_container->SetActive(true);
    m_starsGolden.m_starsProgressRing->Object().SetActive(true);
    m_starsGolden.m_starsProgressRing->SetProgress(0);
    m_starFrom = previousProgress.starsCollectedPercentage();
    // The ring never runs backwards: from 0.6 with a new share of 0.4, both ends become 0.6 and it
    // stands still.
    m_starTo = std::max(m_starFrom, progress.starsCollectedPercentage());
    m_starProgress = 0;
    co_await played.Elapsed();
}

void CalendarStarAnimation::OnLateUpdate() {
    if (m_calendarDay) {
        // From 0.2 to 0.8, a progress of 0.5 fills the ring to 0.5. The clamp stops a clip curve
        // that overshoots from passing either end.
        m_starsGolden.m_starsProgressRing->SetProgress(m_starFrom + (m_starTo - m_starFrom) *
                                                                        std::clamp(m_starProgress, 0.0f, 1.0f));
    }
}

void CalendarStarAnimation::OnPlayStarSound() {
    m_starSoundEffects->Play();
}

void CalendarStarAnimation::OnMoveToDay(int framesDuration) {
    if (m_calendarDay) {
        RewardAnimations::MoveOnto(m_selfTransform, m_calendarDay->starsContainer(), framesDuration);
    }
}

void CalendarStarAnimation::OnAnimationFinished() {
    m_animation->ClearAutoPlay();
    if (m_calendarDay) {
        m_calendarDay->SetStarsVisible(true);
    }
}

}  // namespace Tandwick
