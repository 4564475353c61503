#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class NewStarUnlockedBadge;
class WinStreakIndicator;

/// Chooses the badges on the statistics button, and keeps them right when the day turns.
class StatisticsButtonIndicator final : public Component {
public:
    void ShakeWinStreaks();
    void UpdateStreakVisuals();

private:
    void OnStart() override;
    void CheckNewStarBadge();
    Task<> WatchForNewDay();

    Ref<WinStreakIndicator> m_dailyIndicator;
    Ref<WinStreakIndicator> m_medalIndicator;
    /// May be missing.
    Ref<NewStarUnlockedBadge> m_starUnlockedBadge;

    bool m_newStarBadgeIsActive = false;

    COMPONENT(StatisticsButtonIndicator, Component, (m_dailyIndicator, m_medalIndicator, m_starUnlockedBadge))
};

}  // namespace Tandwick
