#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
class SimpleAlphaContainer;

/// Calls attention to a button at intervals, for as long as the tip that points at it is fully shown.
class GameplayHintAttentionFeedback final : public Component {
public:
    /// A change starts the wait afresh.
    void SetTimerEnabled(bool enabled);

private:
    void OnUpdate() override;
    void OnDisable() override { SetTimerEnabled(false); }

    Ref<SimpleAlphaContainer> m_alphaContainer;
    Ref<FeedbackPlayer> m_feedbacks;
    float m_initialDelay = 0.0f;
    float m_loopDelay = 1.0f;

    bool m_timerEnabled = false;
    float m_timerLeft = 0.0f;

    COMPONENT(GameplayHintAttentionFeedback, Component, (m_alphaContainer, m_feedbacks, m_initialDelay, m_loopDelay),
              (SetTimerEnabled))
};

}  // namespace Tandwick
