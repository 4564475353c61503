#pragma once

#include "Game/Scenes/Gameplay/Tries/ScoredTry.h"

namespace Tandwick {

class DailyBonuses;

/// A try of a day of the calendar. A custom level of the debug pages plays as one that has no day, and records
/// nothing.
class CalendarTry final : public ScoredTry {
public:
    CalendarTry(TryScene scene, PlayerProgress& player, const LevelReports& reports, const LevelPackRegistry& registry,
                const IMonthlyContext& month, DailyBonuses& bonuses)
        : ScoredTry(std::move(scene), player, reports), m_registry(registry), m_month(month), m_bonuses(bonuses) {}

    void ShowLabels(const GameSceneSettings& play, const LevelInfo& level) override;
    void RecordWin(const GameSceneSettings& play, const WonTry& win) override;
    void ForgetCollectedStars(const GameSceneSettings& play) override;

private:
    /// The calendar that the day's streaks are counted on.
    const LevelPackRegistry& m_registry;
    /// Whose scenery may leave no room for the day.
    const IMonthlyContext& m_month;
    /// What a won day earns beside its stars.
    DailyBonuses& m_bonuses;
};

}  // namespace Tandwick
