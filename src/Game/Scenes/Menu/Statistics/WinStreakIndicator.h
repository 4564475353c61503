#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;

/// A badge with the length of a streak: strong while today already counts, and weak while it could still be lost.
class WinStreakIndicator final : public Component {
public:
    /// For all badges. They stop asking for attention once the player has looked at their statistics, until a streak
    /// grows again.
    static bool shouldShake();
    static void SetShouldShake(bool value);

    /// Both also show the badge.
    void SetDailyStreak(int streak, bool streakIsSafeDaily);
    void SetMedalsStreak(int streak, bool streakIsSafeMedal);
    void UpdateState(bool state) { m_visualsContainer->SetActive(state); }
    void Shake();

private:
    void Show(const SceneObject& look, int streak);

    Ref<SceneObject> m_visualsContainer;
    Ref<FeedbackPlayer> m_streakIndicatorShake;
    /// Each holds a text for the number.
    Ref<SceneObject> m_streakDailyStrong;
    Ref<SceneObject> m_streakDailyWeak;
    Ref<SceneObject> m_streakMedalStrong;
    Ref<SceneObject> m_streakMedalWeak;

    COMPONENT(WinStreakIndicator, Component,
              (m_visualsContainer, m_streakIndicatorShake, m_streakDailyStrong, m_streakDailyWeak, m_streakMedalStrong,
               m_streakMedalWeak))
};

}  // namespace Tandwick
