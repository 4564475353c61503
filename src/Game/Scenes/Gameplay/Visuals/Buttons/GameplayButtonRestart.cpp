/*
 * Measures how long the button is held and chooses the kind of restart from that. OnUpdate adds up
 * the time, draws the ring and sets m_progressBarIsFilled, which OnRestartButtonPressed reads. The
 * handler has to run before the next update after the release, since that update resets the time
 * and the flag.
 */
#include "Game/Scenes/Gameplay/Visuals/Buttons/GameplayButtonRestart.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Image.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/Visuals/Buttons/InGameButton.h"

namespace Tandwick {

REGISTER_COMPONENT(GameplayButtonRestart);

void GameplayButtonRestart::OnUpdate() {
    if (m_gameSceneController->isTutorialOrPractice() || !m_gameSceneController->levelDescription().isValid()) {
        SetEnabled(false);
        return;
    }
    m_pressedDuration = m_button->isPressed() ? m_pressedDuration + Time::Delta() : 0.0f;
    // With a delay of 0.5 and a fill time of 1.5, a hold of 1.0 gives 0.5. If the delay is not
    // below the fill time no ring appears, but the hold still counts.
    const float progress =
        m_initialFillDelay < m_fillDuration ? InverseLerp(m_initialFillDelay, m_fillDuration, m_pressedDuration) : 0.0f;
    m_progressIndicatorContainer->SetActive(progress > 0.0f);
    // The clamp holds the ring between empty and full even for an easing that overshoots.
    m_progressRadialImage->fillAmount = Clamp01(Eased(m_progressBarEasing, progress));

    // Comparing with the previous update's flag plays the effect once for each hold, not on every
    // frame after the ring is full.
    const bool wasFilled = std::exchange(m_progressBarIsFilled, m_pressedDuration > m_fillDuration);
    if (m_progressBarIsFilled && !wasFilled && m_resetStarsCompleteEffect) {
        m_resetStarsCompleteEffect->Play();
    }
}

void GameplayButtonRestart::OnRestartButtonPressed() {
    SetEnabled(false);
    m_gameSceneController->RestartLevel(m_progressBarIsFilled ? LevelStartReason::ManualRestartWithStarsReset
                                                              : LevelStartReason::ManualRestart);
}

}  // namespace Tandwick
