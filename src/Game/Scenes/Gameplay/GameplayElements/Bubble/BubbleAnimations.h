#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Animator;
class Bubble;
class FeedbackPlayer;

/// A bubble's picture. It outlives the bubble to burst.
class BubbleAnimations final : public Component {
public:
    /// For the last event of the clip.
    void OnPopAnimationFinished() { Object().Destroy(); }

private:
    void OnEnable() override;

    void OnBubbleCapturedSomething(bool levelStart);
    void OnBubblePopped();

    Ref<Animator> m_animator;
    Ref<Bubble> m_bubble;
    Ref<FeedbackPlayer> m_bubbleCapturedEffects;
    Ref<FeedbackPlayer> m_bubblePoppedEffects;

    COMPONENT(BubbleAnimations, Component, (m_animator, m_bubble, m_bubbleCapturedEffects, m_bubblePoppedEffects),
              (OnPopAnimationFinished))
};

}  // namespace Tandwick
