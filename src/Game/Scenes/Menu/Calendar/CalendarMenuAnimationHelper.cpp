/*
 * Runs the calendar screen's entrance, month switch and exit clips on one clip player. Entrances
 * end by time, while the exit ends when OnCalendarMenuDisappeared completes m_disappeared. The
 * entrance with scrolling also tweens the carousel's position and scale, with snapping and inertia
 * off until it arrives.
 */
#include "Game/Scenes/Menu/Calendar/CalendarMenuAnimationHelper.h"

#include "Engine/Animation/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Tweens.h"
#include "Game/GameProgress/GameOptions.h"
#include "Game/Scenes/Menu/Calendar/Carousel/CalendarsInfiniteList.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarMenuAnimationHelper);

namespace {

// A clip that is not assigned counts as zero seconds, so waits built on it pass straight on.
float Length(const Asset<Clip>& clip) {
    return clip ? clip->Length() : 0.0f;
}

}  // namespace

Ending CalendarMenuAnimationHelper::Start(const Asset<Clip>& clip) {
    return m_animation->SetAndAutoPlay(clip, m_animationSpeed);
}

Task<> CalendarMenuAnimationHelper::Play(Asset<Clip> clip, float endEarlier) {
    co_await Start(clip).Elapsed(endEarlier);
}

float CalendarMenuAnimationHelper::appearanceNoButtonsLength() const {
    return Length(m_appearanceNoButtonsClip);
}

Task<> CalendarMenuAnimationHelper::PlayAppearanceWithScroll() {
    // The scroll and the clip both start before the first wait, so they run side by side. Starting
    // the clip after `co_await scrolled` would play them in turn.
    Wait scrolled = Seconds(ScrollCalendarIn());
    const Ending appeared = Start(m_appearanceFullClip);
    co_await scrolled;
    co_await appeared.Elapsed();
}

float CalendarMenuAnimationHelper::ScrollCalendarIn() {
    const Ref<CalendarsInfiniteList> carousel = ObjectTracker::GetAny<CalendarsInfiniteList>();
    if (!carousel) {
        return 0;
    }
    // Ends earlier tweens on the carousel, which would otherwise set its position against the new
    // ones.
    Tweens::Kill(*carousel);
    const float end = carousel->position();
    // With the default offset of 5, a carousel at 12 starts from 7, and one at 3 starts from 0, as
    // there is no page before the first.
    const float start = std::max(0.0f, end - static_cast<float>(m_scrollCalendarAnimationOffset));
    // Too short a way is not worth a scroll. At position 2 the distance is 2, below 2.5, so
    // nothing moves and the caller waits zero seconds. At 3 it scrolls.
    if (std::abs(end - start) < m_scrollCalendarAnimationOffset * 0.5f) {
        return 0;
    }
    // Snapping and inertia would pull the list away from the positions the tween sets. They return
    // when it completes.
    carousel->SetAutoSnap(false);
    carousel->SetInertia(false);
    carousel->SetPosition(start);
    carousel->customItemScale = 0;
    Tweens::Value<float>(*carousel, 0.0f, 1.0f, m_scrollCalendarScaleInDuration, [carousel](float scale) {
        carousel->customItemScale = scale;
    }).SetEase(m_scrollCalendarScaleInEase);
    Tweens::Value<float>(*carousel, start, end, m_scrollCalendarAnimationDuration,
                         [carousel](float position) { carousel->SetPosition(position); })
        .SetEase(m_scrollCalendarAnimationEase)
        .OnComplete([carousel] {
            carousel->SetAutoSnap(true);
            carousel->SetInertia(true);
        });
    return m_scrollCalendarAnimationDuration;
}

Task<> CalendarMenuAnimationHelper::PlayAppearanceOld(float delay) {
    // Held in a member so it runs on beside the wait below. With a delay of 0.3 and a clip of 1
    // second, this method ends at 1, while the clip only began at 0.3.
    m_delayedAppearance = Run(AppearAfter(delay));
    // Not a wait for the clip, which is yet to begin: the caller goes on as if it had begun now.
    co_await Seconds(Length(m_appearanceFullClipOld));
}

Task<> CalendarMenuAnimationHelper::AppearAfter(float delay) {
    if (delay > 0) {
        co_await Seconds(delay);
    } else {
        co_await NextFrame();
    }
    Start(m_appearanceFullClipOld);
    OnCalendarMenuAppeared();
}

Task<> CalendarMenuAnimationHelper::PlayDisappearance() {
    // A fresh completion for each exit: the previous one already has its result and would end the
    // wait at once.
    m_disappeared = {};
    // Taken before the branch, since the instant path sets the result there and then. The wait
    // below then finds it done.
    const Completion<> disappeared = m_disappeared;
    if (GameOptions::instantScreenDisappearance) {
        OnCalendarMenuDisappeared();
    } else {
        Start(m_disappearanceClip);
    }
    co_await disappeared;
}

void CalendarMenuAnimationHelper::ClearClip() {
    m_animation->ClearAutoPlay();
}

void CalendarMenuAnimationHelper::OnCalendarMenuAppeared() {
    ClearClip();
}

void CalendarMenuAnimationHelper::OnCalendarMenuDisappeared() {
    ClearClip();
    m_disappeared.SetResult();
}

void CalendarMenuAnimationHelper::OnCalendarMenuSwitched(int) {
    ClearClip();
}

void CalendarMenuAnimationHelper::OnPlaySwipeSoundEffect() {
    if (m_swipeFeedback) {
        m_swipeFeedback->Play();
    }
}

}  // namespace Tandwick
