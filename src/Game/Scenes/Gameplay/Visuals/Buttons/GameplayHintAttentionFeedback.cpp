/*
 * Counts down while the tip's alpha is above a threshold and plays the feedback whenever the time
 * runs out, first after m_initialDelay and then every m_loopDelay.
 */
#include "Game/Scenes/Gameplay/Visuals/Buttons/GameplayHintAttentionFeedback.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Core/Time.h"
#include "Game/Scenes/Shared/Tooltips/SimpleAlphaContainer.h"

namespace Tandwick {

REGISTER_COMPONENT(GameplayHintAttentionFeedback);

constexpr float kFullyShownAlpha = 0.99f;

void GameplayHintAttentionFeedback::SetTimerEnabled(bool enabled) {
    // OnUpdate calls this on each frame, so only a real change may reload the timer; otherwise the
    // wait would never end.
    if (std::exchange(m_timerEnabled, enabled) != enabled) {
        m_timerLeft = m_initialDelay;
    }
}

void GameplayHintAttentionFeedback::OnUpdate() {
    SetTimerEnabled(m_alphaContainer->alpha() > kFullyShownAlpha);
    if (!m_timerEnabled) {
        return;
    }
    m_timerLeft -= Time::Delta();
    if (m_timerLeft <= 0.0f) {
        m_feedbacks->Play();
        m_timerLeft = m_loopDelay;
    }
}

}  // namespace Tandwick
