#pragma once

#include "Engine/Scene/Component.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class Animator;
class FeedbackPlayer;
class LocalizedText;
class Text;
struct Clip;

/// The streak counter turning over from the old count to the new one.
class CalendarStreakAnimation final : public Component {
public:
    /// Ends when the clips would have played one after the other.
    Task<> PlayAnimation(int oldStreakValue, int newStreakValue, bool isMedalStreak);

    void OnPlaySoundEffect();
    void OnAnimationFinished();

private:
    void OnCreate() override;

    Ref<Animator> m_unlockAnimator;
    /// Only for the time they take together.
    std::vector<Asset<Clip>> m_animationClips;
    Ref<FeedbackPlayer> m_soundEffects;
    Ref<SceneObject> m_visualsContainer;
    std::vector<Ref<Text>> m_oldStreakValueText;
    std::vector<Ref<Text>> m_newStreakValueText;
    Ref<LocalizedText> m_streakTitleText;
    TextId m_dailyStreakString;
    TextId m_medalStreakString;

    COMPONENT(CalendarStreakAnimation, Component,
              (m_unlockAnimator, m_animationClips, m_soundEffects, m_visualsContainer, m_oldStreakValueText,
               m_newStreakValueText, m_streakTitleText, m_dailyStreakString, m_medalStreakString),
              (OnPlaySoundEffect, OnAnimationFinished))
};

}  // namespace Tandwick
