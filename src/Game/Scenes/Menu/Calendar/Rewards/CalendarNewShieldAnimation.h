#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class ClipPlayer;
class FeedbackPlayer;
class ShieldsIndicator;
class Text;
struct Clip;

/// A new shield flying to the month page's shield counter, or bouncing off it when the player holds the most.
class CalendarNewShieldAnimation final : public Component {
public:
    /// Seconds; for a new shield the next step starts while it is still landing.
    float PlayAnimation(ShieldsIndicator* target, int newShields);

    void OnPlaySoundEffect();
    void OnSetCorrectShieldsNumber();
    void OnAnimationFinished() { m_visualsContainer->SetActive(false); }

private:
    void OnCreate() override { m_visualsContainer->SetActive(false); }

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_animationClipNewShield;
    Asset<Clip> m_animationClipMaxedShields;
    Ref<SceneObject> m_visualsContainer;
    Ref<Text> m_newShieldsText;
    Ref<FeedbackPlayer> m_newShieldsSoundEffect;
    Ref<FeedbackPlayer> m_maxedShieldSoundEffect;
    Ref<FeedbackPlayer> m_shieldReceivedHudEffect;
    float m_startNextAnimationEarlier = 0.5f;

    bool m_isNewShieldsReceived = false;
    Ref<ShieldsIndicator> m_shieldsIndicator;

    COMPONENT(CalendarNewShieldAnimation, Component,
              (m_animation, m_animationClipNewShield, m_animationClipMaxedShields, m_visualsContainer, m_newShieldsText,
               m_newShieldsSoundEffect, m_maxedShieldSoundEffect, m_shieldReceivedHudEffect,
               m_startNextAnimationEarlier),
              (OnPlaySoundEffect, OnSetCorrectShieldsNumber, OnAnimationFinished))
};

}  // namespace Tandwick
