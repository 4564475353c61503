#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

/// How a try ended. The game scene hears it from its win conditions and tells the rest of the scene in turn.
struct OnGameFinished {
    bool victory = false;
    /// Every star was collected in this try.
    bool crownReceived = false;
    int starsCollected = 0;
    int starsTotal = 0;
};

/// Ends the try when no candy is left in play, and tells its owner how it ended; the game scene leads on from there.
/// It also counts the stars, and holds how long the way to the result or to a restart waits.
class GameWinConditions final : public Component {
public:
    /// For a level that is being left: the try will not end any more.
    static void StopAll();

    int starsCollected() const { return m_maxStars - m_currentStarCount; }
    int starsTotal() const { return m_maxStars; }
    /// Set just after `onFinished` was emitted.
    bool finished() const { return m_finished; }

    /// Seconds, before a lost try restarts; the additional part grows while a candy is still being lost.
    float levelRestartDelay() const { return m_levelRestartDelay; }
    float additionalRestartDelay() const { return m_additionalRestartDelay; }
    /// Seconds, after a pass, before the result screen may open.
    float resultScreenDelay(bool isReplay) const {
        return isReplay ? m_resultScreenDelayHintReplay : m_resultScreenDelay;
    }
    float additionalResultScreenDelay() const { return m_additionalResultScreenDelay; }
    /// Never lowers it.
    void RaiseAdditionalResultScreenDelay(float seconds);

    /// Once, when the try is over. The crown is left for the owner to tell.
    Signal<const OnGameFinished&> onFinished;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void CheckCandyStatus();
    void UpdateStarCount();

    BoundEvent<> m_onStarCounted;
    float m_levelRestartDelay = 1.5f;
    float m_resultScreenDelay = 1.5f;
    float m_resultScreenDelayHintReplay = 1.2f;

    float m_additionalRestartDelay = 0.0f;
    float m_additionalResultScreenDelay = 0.0f;
    /// The stars still in the level, and the most that it has held.
    int m_currentStarCount = 0;
    int m_maxStars = 0;
    bool m_finished = false;

    COMPONENT(GameWinConditions, Component,
              (m_onStarCounted, m_levelRestartDelay, m_resultScreenDelay, m_resultScreenDelayHintReplay))
};

}  // namespace Tandwick
