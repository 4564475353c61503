/*
 * Declares an animation that returns a waiting time at once instead of a task, so the caller does
 * the waiting. The visuals are hidden on creation, shown by PlayAnimation and hidden again by
 * OnAnimationFinished.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class ClipPlayer;
class FeedbackPlayer;
class HintsIndicator;
class Text;
struct Clip;

/// New hints flying to the month page's hint counter.
class CalendarNewHintAnimation final : public Component {
public:
    /// Seconds; the next step starts while the hint is still landing.
    float PlayAnimation(HintsIndicator* target, int newHints);

    void OnPlaySoundEffect();
    void OnSetCorrectHintsNumber();
    void OnAnimationFinished() { m_visualsContainer->SetActive(false); }

private:
    void OnCreate() override { m_visualsContainer->SetActive(false); }

    Ref<ClipPlayer> m_animation;
    // Must be set, since its length is read for the returned time.
    Asset<Clip> m_animationClipNewHint;
    Ref<SceneObject> m_visualsContainer;
    Ref<Text> m_newHintsText;
    Ref<FeedbackPlayer> m_newHintsSoundEffect;
    Ref<FeedbackPlayer> m_hintReceivedHudEffect;
    // Seconds taken off the clip's length.
    float m_startNextAnimationEarlier = 0.5f;

    // Replaced by each PlayAnimation. When null, the counter is not refreshed but the received
    // effect still plays.
    Ref<HintsIndicator> m_hintsIndicator;

    COMPONENT(CalendarNewHintAnimation, Component,
              (m_animation, m_animationClipNewHint, m_visualsContainer, m_newHintsText, m_newHintsSoundEffect,
               m_hintReceivedHudEffect, m_startNextAnimationEarlier),
              (OnPlaySoundEffect, OnSetCorrectHintsNumber, OnAnimationFinished))
};

}  // namespace Tandwick
