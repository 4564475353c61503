#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class CalendarDay;
class CalendarTodayMarker;
class ClipPlayer;
class FeedbackPlayer;
struct Clip;

/// A crown that lands on the day whose stars were all taken in one try.
class CalendarCrownAnimation final : public Component {
public:
    /// Hides the crowns that the animation will bring.
    void PrepareAnimation(CalendarTodayMarker& todayMarker, CalendarDay& calendarDay);
    /// Ends with the clip.
    Task<> PlayAnimation(Ref<CalendarTodayMarker> todayMarker, Ref<CalendarDay> calendarDay);

    void OnPlaySoundEffect();
    /// Glides onto the day over so many frames of the clip.
    void OnMoveToDay(int framesDuration);
    void OnAnimationFinished();

private:
    void OnCreate() override;

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_animationClip;
    Ref<SceneObject> m_selfTransform;
    Ref<SceneObject> m_visualsContainer;
    Ref<FeedbackPlayer> m_soundEffect;

    Ref<CalendarDay> m_calendarDay;
    Ref<CalendarTodayMarker> m_todayMarker;

    COMPONENT(CalendarCrownAnimation, Component,
              (m_animation, m_animationClip, m_selfTransform, m_visualsContainer, m_soundEffect),
              (OnPlaySoundEffect, OnMoveToDay, OnAnimationFinished))
};

}  // namespace Tandwick
