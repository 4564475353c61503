/*
 * Shows one level of the row by comparing its number with the current one, and later plays its
 * completion with sound.
 */
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/TutorialCounterIndicatorPoint.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Text/Text.h"

namespace Tandwick {

REGISTER_COMPONENT(TutorialCounterIndicatorPoint);

void TutorialCounterIndicatorPoint::Init(int levelNumber, int currentLevelNumber, bool isLast, bool hideNumber) {
    if (levelNumber == currentLevelNumber) {
        m_animation->SetAndAutoPlay(m_currentIdleClip);
    } else {
        // In level 3 of 5, points 1 and 2 take the completed clip and points 4 and 5 the future
        // one.
        m_animation->SetAndAutoPlay(levelNumber < currentLevelNumber ? m_completedIdleClip : m_futureIdleClip);
    }
    // The last point has no next one to lead to.
    m_connector->SetActive(!isLast);
    m_levelNumber->text = hideNumber ? "" : std::to_string(levelNumber);
    m_levelNumber->Object().SetActive(!hideNumber);
}

void TutorialCounterIndicatorPoint::PlayLevelCompletedAnimation() {
    m_animation->SetAndAutoPlay(m_currentCompletedClip);
    m_soundEffects->Play();
}

}  // namespace Tandwick
