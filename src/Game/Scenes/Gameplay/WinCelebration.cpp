/*
 * Puts up the banner, sound and confetti of a won try. Both kinds of banner are created through
 * InstantiateOverMascot, but just the regular one is remembered for HideMessage. The confetti
 * outlives its scene, and the next WinCelebration to be created destroys it.
 */
#include "Game/Scenes/Gameplay/WinCelebration.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/Visuals/Celebration/CelebrationConfettiFall.h"
#include "Game/Scenes/Gameplay/Visuals/Celebration/EventCelebrationMessage.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(WinCelebration);

namespace {

// Creates the banner beside the mascot in the hierarchy, under the same parent and at the same
// position. With no mascot it has no parent and stays where the template puts it.
template <class Message>
Message& InstantiateOverMascot(const Template<Message>& messageTemplate) {
    const Ref<Glumph> mascot = ObjectTracker::GetAny<Glumph>();
    Message& message = messageTemplate.Instantiate(mascot ? mascot->Object().Parent() : nullptr);
    if (mascot) {
        message.Object().SetPosition(mascot->Object().Position());
    }
    return message;
}

}  // namespace

void WinCelebration::OnCreate() {
    // The confetti of the last win is done once another level is under way.
    for (CelebrationConfettiFall& confetti : ObjectTracker::Get<CelebrationConfettiFall>()) {
        confetti.Object().Destroy();
    }
}

void WinCelebration::ShowCelebrationMessage(const CelebrationMessage::Win& win) {
    // Kept so that HideMessage can find it; a later call replaces the reference.
    m_celebrationMessage = InstantiateOverMascot(m_celebrationMessageTemplate);
    m_celebrationMessage->AnimateAppearance(win);
    PlayLevelCompletedSound(win);
}

void WinCelebration::ShowEventCelebrationMessage(bool isLastLevel, int currentLevelSequenceResult,
                                                 int bestLevelSequenceResult) {
    InstantiateOverMascot(m_eventCelebrationMessageTemplate)
        .AnimateAppearance(isLastLevel, currentLevelSequenceResult, bestLevelSequenceResult);
    // Event wins have this one sound, whatever the points.
    m_levelCompletedProModeSomeScore->Play();
}

// The tutorial is checked first, so its wins get the some-stars sound whatever their stars or
// mode.
void WinCelebration::PlayLevelCompletedSound(const CelebrationMessage::Win& win) {
    Ref<FeedbackPlayer> sound;
    if (win.isTutorial) {
        sound = m_levelCompletedRegularSomeStars;
    } else if (win.isProMode) {
        // Equalling the best counts as best: 900 against 900 plays the best-score sound, 899 the
        // other.
        const bool isBest = win.todayLevelCurrentScore.finalScore() >= win.todayLevelBestScore.finalScore();
        sound = isBest ? m_levelCompletedProModeBestScore : m_levelCompletedProModeSomeScore;
    } else {
        const bool allStars = win.starsCollected >= win.starsTotal;
        sound = allStars ? m_levelCompletedRegularAllStars : m_levelCompletedRegularSomeStars;
    }
    sound->Play();
}

void WinCelebration::ShowAllStarsConfetti() {
    // Persistent, so that it goes on falling when the scene changes.
    m_confettiAllStarsTemplate.Instantiate().Object().MakePersistent();
}

void WinCelebration::HideMessage() {
    // Nothing to hide before the first regular message.
    if (m_celebrationMessage) {
        m_celebrationMessage->Object().SetActive(false);
    }
}

}  // namespace Tandwick
