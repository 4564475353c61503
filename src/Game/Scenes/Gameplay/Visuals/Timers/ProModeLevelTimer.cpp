/*
 * Shows the level time in pro mode and compares it with the best time that Begin read from the
 * level's record. Passing that time flips a flag, which picks the colour and sets off an effect.
 */
#include "Game/Scenes/Gameplay/Visuals/Timers/ProModeLevelTimer.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Image.h"
#include "Game/GameProgress/LevelRecord.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"

namespace Tandwick {

REGISTER_COMPONENT(ProModeLevelTimer);

constexpr float kShortestBestTime = 0.1f;

bool ProModeLevelTimer::Begin(GameSceneController& controller) {
    if (!controller.IsProModeActive()) {
        return false;
    }
    m_bestTime = controller.settings().GetLevelRecord()->bestScore.completionTime;
    return true;
}

void ProModeLevelTimer::Show(float levelSeconds) {
    // The alphas belong to the interface's fades.
    const Color color = m_isTimeOut ? m_outOfTimeColor : m_idleColor;
    m_timerIcon->color = color.WithAlpha(m_timerIcon->color.a);
    m_timerText->color = color.WithAlpha(m_timerText->color.a);
    m_timerText->text = Format(levelSeconds);

    // With a best time of 60, 60.0 is still in time and 60.1 is not. A best time of 0.1 or less
    // never runs out.
    const bool isTimeOut = m_bestTime > kShortestBestTime && m_bestTime < levelSeconds;
    // The old flag is compared with the new one, so the effect plays on the change and not on
    // every frame.
    if (std::exchange(m_isTimeOut, isTimeOut) != isTimeOut) {
        m_outOfTimeEffect->Play();
    }
}

}  // namespace Tandwick
