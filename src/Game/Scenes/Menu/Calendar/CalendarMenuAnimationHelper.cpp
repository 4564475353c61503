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

float CalendarMenuAnimationHelper::Play(const Asset<Clip>& clip) {
    if (!clip) {
        return 0;
    }
    m_animation->SetAndAutoPlay(clip, m_animationSpeed);
    return clip->Length();
}

float CalendarMenuAnimationHelper::PlayAppearanceWithScroll() {
    const float scroll = ScrollCalendarIn();
    return std::max(scroll, Play(m_appearanceFullClip));
}

float CalendarMenuAnimationHelper::ScrollCalendarIn() {
    const Ref<CalendarsInfiniteList> carousel = ObjectTracker::GetAny<CalendarsInfiniteList>();
    if (!carousel) {
        return 0;
    }
    Tweens::Kill(*carousel);
    const float end = carousel->position();
    const float start = std::max(0.0f, end - static_cast<float>(m_scrollCalendarAnimationOffset));
    if (std::abs(end - start) < m_scrollCalendarAnimationOffset * 0.5f) {
        return 0;
    }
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

float CalendarMenuAnimationHelper::PlayAppearanceOld(float delay) {
    m_delayedAppearance = Run(AppearAfter(delay));
    return m_appearanceFullClipOld ? m_appearanceFullClipOld->Length() : 0.0f;
}

Task<> CalendarMenuAnimationHelper::AppearAfter(float delay) {
    if (delay > 0) {
        co_await Seconds(delay);
    } else {
        co_await NextFrame();
    }
    Play(m_appearanceFullClipOld);
    OnCalendarMenuAppeared();
}

void CalendarMenuAnimationHelper::PlayDisappearance() {
    if (GameOptions::instantScreenDisappearance) {
        OnCalendarMenuDisappeared();
        return;
    }
    Play(m_disappearanceClip);
}

void CalendarMenuAnimationHelper::ClearClip() {
    m_animation->ClearAutoPlay();
}

void CalendarMenuAnimationHelper::OnCalendarMenuAppeared() {
    ClearClip();
    onCalendarMenuAppeared.Emit();
}

void CalendarMenuAnimationHelper::OnCalendarMenuDisappeared() {
    ClearClip();
    onCalendarMenuDisappeared.Emit();
}

void CalendarMenuAnimationHelper::OnCalendarMenuSwitched(int) {
    ClearClip();
    onCalendarSwitched.Emit();
}

void CalendarMenuAnimationHelper::OnPlaySwipeSoundEffect() {
    if (m_swipeFeedback) {
        m_swipeFeedback->Play();
    }
}

}  // namespace Tandwick
