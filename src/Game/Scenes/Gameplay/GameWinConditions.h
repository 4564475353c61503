#pragma once

#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class GameSceneController;
class Text;

/// Posted once, when a try is over.
struct OnGameFinished {
    bool victory = false;
    /// Every star was collected in this try.
    bool crownReceived = false;
    int starsCollected = 0;
    int starsTotal = 0;
};

/// Ends the try when no candy is left in play, and then leads to the result or to a restart. It also keeps the star
/// counter.
class GameWinConditions final : public Component {
public:
    /// For a level that is being left: no result and no restart will follow.
    static void StopAll();

    int starsCollected() const { return m_maxStars - m_currentStarCount; }
    int starsTotal() const { return m_maxStars; }
    /// In an event, of the whole run.
    int collectedStarsCountInTotal() const;

    float additionalResultScreenDelay() const { return m_additionalResultScreenDelay; }
    /// Never lowers it.
    void RaiseAdditionalResultScreenDelay(float seconds);
    void RestartScene();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void CheckCandyStatus();
    void UpdateStarCount();
    void ShowStarCount();
    Task<> DefeatSequence();
    Task<> ResultSequence();

    Ref<GameSceneController> m_gameSceneController;
    Ref<Text> m_starsText;
    Ref<Text> m_eventStarsText;
    Ref<Text> m_eventBestResultLabel;
    Ref<SceneObject> m_defaultStarsHolder;
    Ref<SceneObject> m_eventStarsHolder;
    BoundEvent<> m_onStarCounted;
    float m_levelRestartDelay = 1.5f;
    float m_resultScreenDelay = 1.5f;
    float m_resultScreenDelayHintReplay = 1.2f;

    float m_additionalRestartDelay = 0.0f;
    float m_additionalResultScreenDelay = 0.0f;
    int m_bestEventStars = 0;
    /// The stars still in the level, and the most that it has held.
    int m_currentStarCount = 0;
    int m_maxStars = 0;
    bool m_finished = false;

    COMPONENT(GameWinConditions, Component,
              (m_gameSceneController, m_starsText, m_eventStarsText, m_eventBestResultLabel, m_defaultStarsHolder,
               m_eventStarsHolder, m_onStarCounted, m_levelRestartDelay, m_resultScreenDelay,
               m_resultScreenDelayHintReplay),
              (RestartScene))
};

}  // namespace Tandwick
