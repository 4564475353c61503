/*
 * Plays the arrival of a crown on a calendar day, during which the day's own crown is hidden.
 * PrepareAnimation can hide it ahead of time; PlayAnimation stores the day and the marker, shows
 * the visuals and waits for the clip. The handlers then work on those stored targets.
 */
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarCrownAnimation.h"

#include "Engine/Animation/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarDay.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarTodayMarker.h"
#include "Game/Scenes/Menu/Calendar/Rewards/RewardAnimations.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarCrownAnimation);

void CalendarCrownAnimation::OnCreate() {
    m_visualsContainer->SetActive(false);
}

void CalendarCrownAnimation::PrepareAnimation(CalendarTodayMarker& todayMarker, CalendarDay& calendarDay) {
    calendarDay.SetCrownVisible(false);
    // The marker stands for today's level, so its crown is hidden only when that is the day being
    // rewarded.
    if (todayMarker.todayLevel().IsSame(calendarDay.level())) {
        todayMarker.SetCrownVisible(false);
    }
}

Task<> CalendarCrownAnimation::PlayAnimation(Ref<CalendarTodayMarker> todayMarker, Ref<CalendarDay> calendarDay) {
    m_todayMarker = todayMarker;
    m_calendarDay = calendarDay;
    calendarDay->SetCrownVisible(false);
    m_visualsContainer->SetActive(true);
    co_await m_animation->Play(m_animationClip).Elapsed();
}

void CalendarCrownAnimation::OnPlaySoundEffect() {
    m_soundEffect->Play();
}

void CalendarCrownAnimation::OnMoveToDay(int framesDuration) {
    if (m_calendarDay) {
        RewardAnimations::MoveOnto(m_selfTransform, m_calendarDay->starsContainer(), framesDuration);
    }
}

// Gives back the crown that PlayAnimation hid; until this runs the day stays without one.
void CalendarCrownAnimation::OnAnimationFinished() {
    if (m_calendarDay) {
        m_calendarDay->SetCrownVisible(true);
    }
    if (m_todayMarker) {
        m_todayMarker->SetCrownVisible(true);
    }
    m_visualsContainer->SetActive(false);
}

}  // namespace Tandwick
