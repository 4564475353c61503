#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class ClipPlayer;
class FeedbackPlayer;
class Text;
struct Clip;

/// A new hint or shield flying to its counter on the month page. What differs between the two is data: the clips,
/// the sounds, and whether there is a bump for a gain that found the counter full.
class CalendarGainAnimation final : public Component {
public:
    /// Ends when the next step may start: while a gain is still landing, or with the bump against a full counter,
    /// which happens when nothing was gained and the template has the clip for it. `showCount` brings the counter up
    /// to date as the gain lands.
    Task<> PlayAnimation(int gained, std::function<void()> showCount);

    void OnPlaySoundEffect();
    void OnSetCorrectNumber();
    void OnAnimationFinished() { m_visualsContainer->SetActive(false); }

private:
    void OnCreate() override { m_visualsContainer->SetActive(false); }

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_gainedClip;
    /// Optional.
    Asset<Clip> m_maxedClip;
    /// How long before the gain's clip ends the next step may start.
    float m_startNextAnimationEarlier = 0.5f;
    Ref<SceneObject> m_visualsContainer;
    Ref<Text> m_countText;
    // Optional, each of them.
    Ref<FeedbackPlayer> m_gainedSoundEffect;
    Ref<FeedbackPlayer> m_maxedSoundEffect;
    Ref<FeedbackPlayer> m_receivedHudEffect;

    bool m_gained = false;
    std::function<void()> m_showCount;

    COMPONENT(CalendarGainAnimation, Component,
              (m_animation, m_gainedClip, m_maxedClip, m_startNextAnimationEarlier, m_visualsContainer, m_countText,
               m_gainedSoundEffect, m_maxedSoundEffect, m_receivedHudEffect),
              (OnPlaySoundEffect, OnSetCorrectNumber, OnAnimationFinished))
};

}  // namespace Tandwick
