#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Levels/LevelDescription.h"

namespace Tandwick {

class CalendarDay;
class CalendarItem;
class FakeUiParticlesFlying;
class ShieldsIndicator;

/// Shields flying from their counter into the days that they have just saved, the streak growing behind them day by
/// day towards today.
class StreakRestorationViaShieldsAnimation final : public Component {
public:
    /// Before the page is shown: draws the restored days without their links, and the shields before they were spent.
    /// The shields are the player's now, after the restoration spent them.
    void PrepareForAnimation(CalendarItem& calendar, const LevelDescription& todayLevel, int days, int shields);
    /// Ends as the last shield lands, or after a frame when there is nothing to fly.
    Task<> Play(LevelDescription todayLevel, int days, int shields);

private:
    /// The restored days that this page shows, oldest first.
    std::vector<Ref<CalendarDay>> RestoredCells(const LevelDescription& todayLevel, int days) const;

    Ref<FakeUiParticlesFlying> m_flyingParticlesShields;
    float m_delayInitial = 0.4f;
    float m_delayBetweenShields = 0.3f;
    float m_flyDuration = 1;

    Ref<CalendarItem> m_currentCalendar;
    Ref<ShieldsIndicator> m_shieldsIndicator;

    COMPONENT(StreakRestorationViaShieldsAnimation, Component,
              (m_flyingParticlesShields, m_delayInitial, m_delayBetweenShields, m_flyDuration))
};

}  // namespace Tandwick
