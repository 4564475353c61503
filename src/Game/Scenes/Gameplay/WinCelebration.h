#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scenes/Gameplay/Visuals/Celebration/CelebrationMessage.h"

namespace Tandwick {

class CelebrationConfettiFall;
class EventCelebrationMessage;
class FeedbackPlayer;

/// Celebrates a won try: a banner over the mascot, the sound that suits the win, and the confetti of a level whose
/// every star was taken, which falls on over the result screen until the next level wakes.
class WinCelebration final : public Component {
public:
    /// For a level of the calendar, the tutorial or practice, or a custom one, with the sound that suits the win.
    void ShowCelebrationMessage(const CelebrationMessage::Win& win);
    /// For a level of an event's run: the points of the run so far against its best.
    void ShowEventCelebrationMessage(bool isLastLevel, int currentLevelSequenceResult, int bestLevelSequenceResult);
    void ShowAllStarsConfetti();
    /// For a popup that covers the level.
    void HideMessage();

private:
    void OnCreate() override;

    void PlayLevelCompletedSound(const CelebrationMessage::Win& win);

    Template<CelebrationMessage> m_celebrationMessageTemplate;
    Template<EventCelebrationMessage> m_eventCelebrationMessageTemplate;
    Template<CelebrationConfettiFall> m_confettiAllStarsTemplate;
    Ref<FeedbackPlayer> m_levelCompletedRegularAllStars;
    Ref<FeedbackPlayer> m_levelCompletedRegularSomeStars;
    Ref<FeedbackPlayer> m_levelCompletedProModeSomeScore;
    Ref<FeedbackPlayer> m_levelCompletedProModeBestScore;

    Ref<CelebrationMessage> m_celebrationMessage;

    COMPONENT(WinCelebration, Component,
              (m_celebrationMessageTemplate, m_eventCelebrationMessageTemplate, m_confettiAllStarsTemplate,
               m_levelCompletedRegularAllStars, m_levelCompletedRegularSomeStars, m_levelCompletedProModeSomeScore,
               m_levelCompletedProModeBestScore))
};

}  // namespace Tandwick
