#pragma once

#include "Engine/Scene/Component.h"
#include "Game/GameProgress/LevelRecord.h"

namespace Tandwick {

class CalendarDay;
class CalendarFilledSprite;
class ClipPlayer;
class FeedbackPlayer;
struct Clip;

/// A day's star flying in after a level, its ring filling from the share before to the share now.
class CalendarStarAnimation final : public Component {
public:
    /// The golden pictures that fly.
    struct StarVisuals {
        Ref<SceneObject> m_container;
        Ref<CalendarFilledSprite> m_starsProgressRing;

        RECORD(StarVisuals, (m_container, m_starsProgressRing))
    };

    /// Ends with the clip.
    Task<> PlayAnimation(Ref<CalendarDay> calendarDay, LevelRecord currentProgress,
                         LevelRecord::Progress previousProgress);

    void OnPlayStarSound();
    void OnMoveToDay(int framesDuration);
    void OnAnimationFinished();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_fullStarsClip;
    Asset<Clip> m_notFullStarsClip;
    Ref<SceneObject> m_selfTransform;
    StarVisuals m_starsGolden;
    Ref<FeedbackPlayer> m_starSoundEffects;
    /// Driven by the clip, from 0 to 1.
    float m_starProgress = 0.66f;
    float m_starFrom = 0;
    float m_starTo = 1;

    Ref<CalendarDay> m_calendarDay;

    COMPONENT(CalendarStarAnimation, Component,
              (m_animation, m_fullStarsClip, m_notFullStarsClip, m_selfTransform, m_starsGolden, m_starSoundEffects,
               m_starProgress),
              (OnPlayStarSound, OnMoveToDay, OnAnimationFinished))
};

}  // namespace Tandwick
