#pragma once

#include "Engine/Calendar/DateTime.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class NewStarUnlockedBadge;
class PlayerProgress;
class ProtectedTime;
class WinStreakIndicator;
struct LevelPackRegistry;

/// Chooses the badges on the statistics button, and keeps them right when the day turns.
class StatisticsButtonIndicator final : public Component {
public:
    /// Shows the player's streaks on the clock of the moment, and follows the day from then on. The screen that shows
    /// the button calls it once.
    void Init(PlayerProgress& player, const LevelPackRegistry& registry, const ProtectedTime& clock);
    void ShakeWinStreaks();

private:
    void CheckNewStarBadge();
    void UpdateStreakVisuals(const ProtectedTime& clock);
    /// Reads the trusted clock after each wait, since the debug tools may replace it meanwhile.
    Task<> WatchForNewDay(DateTime shownDay);
    DateTime Today(const ProtectedTime& clock) const;

    Ref<WinStreakIndicator> m_dailyIndicator;
    Ref<WinStreakIndicator> m_medalIndicator;
    /// May be missing.
    Ref<NewStarUnlockedBadge> m_starUnlockedBadge;

    bool m_newStarBadgeIsActive = false;
    PlayerProgress* m_player = nullptr;
    const LevelPackRegistry* m_registry = nullptr;

    COMPONENT(StatisticsButtonIndicator, Component, (m_dailyIndicator, m_medalIndicator, m_starUnlockedBadge))
};

}  // namespace Tandwick
