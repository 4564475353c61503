#pragma once

#include "Game/Scenes/Gameplay/Visuals/Timers/LevelTimer.h"

namespace Tandwick {

class Text;

/// Shows the time of the whole run through an event's levels, and that of the best run.
class EventModeLevelTimer final : public LevelTimer {
private:
    void OnCreate() override;
    bool Begin(GameSceneController& controller) override;
    void Show(float levelSeconds) override;

    /// One of the two layouts is shown.
    Ref<SceneObject> m_defaultTimeHolder;
    Ref<SceneObject> m_bestTimeHolder;
    Ref<Text> m_defaultTimerText;
    Ref<Text> m_bestCurrentTimerText;
    Ref<Text> m_bestPreviousTimerText;

    /// Of the run's earlier levels.
    float m_eventTotalTime = 0.0f;

    COMPONENT(EventModeLevelTimer, Component,
              (m_defaultTimeHolder, m_bestTimeHolder, m_defaultTimerText, m_bestCurrentTimerText,
               m_bestPreviousTimerText))
};

}  // namespace Tandwick
