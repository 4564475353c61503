#pragma once

#include <functional>

#include "Engine/Animation/Ease.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class ClipPlayer;
class FeedbackPlayer;
struct Clip;

/// Plays the calendar screen's clips, scrolls the months in when the screen is entered from the main menu, and
/// passes on the events that the clips raise. Each play gives the seconds its caller waits.
class CalendarMenuAnimationHelper final : public Component {
public:
    Signal<> onCalendarMenuAppeared;
    Signal<> onCalendarMenuDisappeared;
    Signal<> onCalendarSwitched;
    Signal<> prepareForCalendarDaysBigBonusAnimation;
    Signal<> showCalendarDaysBigBonusAnimation;
    Signal<> showAllBookmarksAppearance;
    Signal<> hideAllBookmarks;

    float PlayAppearanceWithScroll();
    float PlayAppearanceOld(float delay);
    float PlayAppearanceNoButtons() { return Play(m_appearanceNoButtonsClip); }
    float PlayAppearanceOnlyButtons() { return Play(m_appearanceOnlyButtonsClip); }
    void PlayDisappearance();
    void PlaySwitch(bool right) { Play(right ? m_switchRightClip : m_switchLeftClip); }

    void OnCalendarMenuAppeared();
    void OnCalendarMenuDisappeared();
    void OnCalendarMenuSwitched(int change);
    void ShowCalendarDaysBigBonusAnimation() { showCalendarDaysBigBonusAnimation.Emit(); }
    void PrepareForCalendarDaysBigBonusAnimation() { prepareForCalendarDaysBigBonusAnimation.Emit(); }
    void ShowAllBookmarksAppearance() { showAllBookmarksAppearance.Emit(); }
    void HideAllBookmarks() { hideAllBookmarks.Emit(); }
    void OnPlaySwipeSoundEffect();

private:
    float Play(const Asset<Clip>& clip);
    float ScrollCalendarIn();
    Task<> AppearAfter(float delay);
    void ClearClip();

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_appearanceFullClip;
    Asset<Clip> m_appearanceFullClipOld;
    Asset<Clip> m_appearanceNoButtonsClip;
    Asset<Clip> m_appearanceOnlyButtonsClip;
    Asset<Clip> m_disappearanceClip;
    Asset<Clip> m_switchLeftClip;
    Asset<Clip> m_switchRightClip;
    Ref<FeedbackPlayer> m_swipeFeedback;
    float m_animationSpeed = 1;
    int m_scrollCalendarAnimationOffset = 5;
    float m_scrollCalendarAnimationDuration = 2;
    Ease m_scrollCalendarAnimationEase = Ease::OutCubic;
    float m_scrollCalendarScaleInDuration = 0.5f;
    Ease m_scrollCalendarScaleInEase = Ease::OutCubic;

    TaskHandle m_delayedAppearance;

    COMPONENT(CalendarMenuAnimationHelper, Component,
              (m_animation, m_appearanceFullClip, m_appearanceFullClipOld, m_appearanceNoButtonsClip,
               m_appearanceOnlyButtonsClip, m_disappearanceClip, m_switchLeftClip, m_switchRightClip, m_swipeFeedback,
               m_animationSpeed, m_scrollCalendarAnimationOffset, m_scrollCalendarAnimationDuration,
               m_scrollCalendarAnimationEase, m_scrollCalendarScaleInDuration, m_scrollCalendarScaleInEase),
              (OnCalendarMenuAppeared, OnCalendarMenuDisappeared, OnCalendarMenuSwitched,
               ShowCalendarDaysBigBonusAnimation, PrepareForCalendarDaysBigBonusAnimation, ShowAllBookmarksAppearance,
               HideAllBookmarks, OnPlaySwipeSoundEffect))
};

}  // namespace Tandwick
