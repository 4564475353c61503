#pragma once

#include <functional>

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Completion.h"

namespace Tandwick {

class ClipPlayer;
class FeedbackPlayer;
struct Clip;

/// Plays the calendar screen's clips, and scrolls the months in when the screen is entered from the main menu. Each
/// play ends when its caller's next step may begin; `endEarlier` lets that step start before the clip has ended.
class CalendarMenuAnimationHelper final : public Component {
public:
    /// Ends with the longer of the scroll and the clip.
    Task<> PlayAppearanceWithScroll();
    /// Plays the clip after `delay` seconds, or a frame; the clip's length is counted from now.
    Task<> PlayAppearanceOld(float delay);
    Task<> PlayAppearanceNoButtons(float endEarlier = 0) { return Play(m_appearanceNoButtonsClip, endEarlier); }
    Task<> PlayAppearanceOnlyButtons() { return Play(m_appearanceOnlyButtonsClip); }
    /// The seconds that the appearance without buttons takes: the reward sequence paces its first steps by them.
    float appearanceNoButtonsLength() const;
    /// Ends as the screen has gone: at once when screens go at once, else at the clip's event.
    Task<> PlayDisappearance();
    void PlaySwitch(bool right) { Start(right ? m_switchRightClip : m_switchLeftClip); }

    void OnCalendarMenuAppeared();
    void OnCalendarMenuDisappeared();
    void OnCalendarMenuSwitched(int change);
    void OnPlaySwipeSoundEffect();

private:
    Task<> Play(Asset<Clip> clip, float endEarlier = 0);
    /// None changes nothing, and its ending has come.
    Ending Start(const Asset<Clip>& clip);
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
    Completion<> m_disappeared;

    COMPONENT(CalendarMenuAnimationHelper, Component,
              (m_animation, m_appearanceFullClip, m_appearanceFullClipOld, m_appearanceNoButtonsClip,
               m_appearanceOnlyButtonsClip, m_disappearanceClip, m_switchLeftClip, m_switchRightClip, m_swipeFeedback,
               m_animationSpeed, m_scrollCalendarAnimationOffset, m_scrollCalendarAnimationDuration,
               m_scrollCalendarAnimationEase, m_scrollCalendarScaleInDuration, m_scrollCalendarScaleInEase),
              (OnCalendarMenuAppeared, OnCalendarMenuDisappeared, OnCalendarMenuSwitched, OnPlaySwipeSoundEffect))
};

}  // namespace Tandwick
