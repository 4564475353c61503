#pragma once

#include "Engine/Core/Color.h"
#include "Game/Scenes/Gameplay/Visuals/Timers/LevelTimer.h"

namespace Tandwick {

class FeedbackPlayer;
class Image;
class Text;

/// Shows the time of a try in pro mode, and changes colour once the best time has slipped by.
class ProModeLevelTimer final : public LevelTimer {
private:
    bool Begin(GameSceneController& controller) override;
    void Show(float levelSeconds) override;

    Ref<Image> m_timerIcon;
    Ref<Text> m_timerText;
    Color m_idleColor;
    Color m_outOfTimeColor;
    Ref<FeedbackPlayer> m_outOfTimeEffect;

    float m_bestTime = 0.0f;
    bool m_isTimeOut = false;

    COMPONENT(ProModeLevelTimer, Component,
              (m_timerIcon, m_timerText, m_idleColor, m_outOfTimeColor, m_outOfTimeEffect))
};

}  // namespace Tandwick
