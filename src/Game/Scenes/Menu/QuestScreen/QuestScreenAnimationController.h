#pragma once

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/Resources.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Brings the quest's screen in with a clip whose events give the cue for its counters, and takes it away.
class QuestScreenAnimationController final : public Component {
public:
    void PlayAppearance();
    /// At once, unless the options want disappearances played.
    void PlayDisappearance();

    // Called by the clips' events.
    void OnPlayQuestScreenTweens() { onQuestScreenTweenRequested.Emit(); }
    void OnPlaySwipeSoundEffect();
    void OnQuestScreenAppeared();
    void OnQuestScreenDisappeared();

    Signal<> onQuestScreenTweenRequested;
    Signal<> onQuestScreenAppeared;
    Signal<> onQuestScreenDisappeared;

private:
    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_appearanceClip;
    Asset<Clip> m_disappearanceClip;
    float m_animationSpeed = 1.0f;
    Ref<FeedbackPlayer> m_swipeFeedback;

    COMPONENT(QuestScreenAnimationController, Component,
              (m_animation, m_appearanceClip, m_disappearanceClip, m_animationSpeed, m_swipeFeedback),
              (OnPlayQuestScreenTweens, OnPlaySwipeSoundEffect, OnQuestScreenAppeared, OnQuestScreenDisappeared))
};

}  // namespace Tandwick
