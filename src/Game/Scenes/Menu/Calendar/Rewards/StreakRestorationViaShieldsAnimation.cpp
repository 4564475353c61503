/*
 * Replays a streak repair that has already been paid for, so the page must first be put back to
 * how it looked before. PrepareForAnimation does that, and stores the calendar and indicator that
 * Play needs. Play then sends one shield to each restored day on the page, oldest first, counting
 * the indicator down at each launch and redrawing days at each landing.
 */
#include "Game/Scenes/Menu/Calendar/Rewards/StreakRestorationViaShieldsAnimation.h"

#include "Game/Scenes/Menu/Calendar/Days/CalendarDay.h"
#include "Game/Scenes/Menu/Calendar/Indicators/ShieldsIndicator.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarItem.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarMonthContent.h"
#include "Game/Scenes/Menu/Effects/FakeUiParticlesFlying.h"

namespace Tandwick {

REGISTER_COMPONENT(StreakRestorationViaShieldsAnimation);

namespace {

CalendarDay* CellOf(CalendarItem* calendar, const LevelDescription& level) {
    return calendar && calendar->month() ? calendar->month()->GetDay(level) : nullptr;
}

}  // namespace

std::vector<Ref<CalendarDay>> StreakRestorationViaShieldsAnimation::RestoredCells(const LevelDescription& todayLevel,
                                                                                  int days) const {
    std::vector<Ref<CalendarDay>> cells;
    std::optional<LevelDescription> day = todayLevel.TryGetPreviousLevel();
    // Days that this page does not show still use up the count, so the walk never reaches further
    // back than the restored stretch.
    for (int i = 0; i < days && day; ++i, day = day->TryGetPreviousLevel()) {
        if (CalendarDay* cell = CellOf(m_currentCalendar.Get(), *day)) {
            // The walk goes back in time, so inserting at the front leaves the oldest day first.
            cells.insert(cells.begin(), *cell);
        }
    }
    return cells;
}

void StreakRestorationViaShieldsAnimation::PrepareForAnimation(CalendarItem& calendar,
                                                               const LevelDescription& todayLevel, int days,
                                                               int shields) {
    m_currentCalendar = calendar;
    m_shieldsIndicator = calendar.shieldsIndicator();
    std::optional<LevelDescription> day = todayLevel.TryGetPreviousLevel();
    if (!day) {
        return;
    }
    if (CalendarDay* today = CellOf(&calendar, todayLevel)) {
        today->UpdateWinStreakVisuals(todayLevel.levelDate(), true, true, true);
    }
    int shown = 0;
    for (int i = 0; i < days && day; ++i, day = day->TryGetPreviousLevel()) {
        if (CalendarDay* cell = CellOf(&calendar, *day)) {
            cell->UpdateWinStreakVisuals(day->levelDate(), true, true, true);
            ++shown;
        }
    }
    // After the loop, `day` is the one just before the restored stretch, or empty if the levels
    // ran out.
    if (day) {
        if (CalendarDay* before = CellOf(&calendar, *day)) {
            before->UpdateWinStreakVisuals(day->levelDate(), false, false, true);
        }
    }
    if (m_shieldsIndicator) {
        // Only days found on the page are added back, as only they get a shield in Play: with 2
        // shields left and 3 days shown, the counter starts at 5.
        m_shieldsIndicator->ForceSetValue(shields + shown);
    }
}

Task<> StreakRestorationViaShieldsAnimation::Play(LevelDescription todayLevel, int days, int shields) {
    if (!todayLevel.TryGetPreviousLevel() || m_flyingParticlesShields->particlesConfig.empty()) {
        co_await Seconds(0);
        co_return;
    }
    auto& config = m_flyingParticlesShields->particlesConfig.front();
    config.emissionDuration = m_flyDuration;
    config.burstCount = 1;
    config.emissionCount = 0;
    config.flyDurationRange = Vec2(m_flyDuration);
    // Kept without callbacks or a start delay, as the clean start for each shield and for the
    // restore after the loop.
    const FakeUiParticlesFlying::ParticlesConfig base = config;

    const std::vector<Ref<CalendarDay>> cells = RestoredCells(todayLevel, days);
    const int count = static_cast<int>(cells.size());
    float delay = m_delayInitial;
    for (int i = 0; i < count; ++i) {
        FakeUiParticlesFlying::ParticlesConfig shield = base;
        shield.startDelay = delay;
        const Ref<ShieldsIndicator> indicator = m_shieldsIndicator;
        shield.onParticleWasBorn = [indicator, shields, count, i](const auto&) {
            if (indicator) {
                // With 2 shields left and 3 flying, the launches set 4, 3 and 2, ending on the
                // player's real count.
                indicator->ForceSetValue(shields + (count - 1 - i));
            }
        };
        const Ref<CalendarDay> cell = cells[i];
        const Ref<CalendarDay> previous = i > 0 ? cells[i - 1] : Ref<CalendarDay>();
        const bool last = i == count - 1;
        // Each landing redraws its own day with the last flag still set, unless it is the final
        // one, and clears that flag on the day before. The references are captured by value
        // because this runs after the loop has moved on.
        shield.onParticleDestroyed = [cell, previous, last](const auto&) {
            if (previous) {
                previous->UpdateWinStreakVisuals(previous->level().levelDate(), false, false, false);
            }
            if (cell) {
                cell->UpdateWinStreakVisuals(cell->level().levelDate(), false, false, !last);
            }
        };
        // Run takes no settings as arguments, so this shield's must be in the front entry before
        // the call.
        m_flyingParticlesShields->particlesConfig.front() = shield;
        if (m_shieldsIndicator) {
            m_flyingParticlesShields->Run(m_shieldsIndicator->Object(), cell->Object(), false);
        }
        delay += m_delayBetweenShields;
    }
    m_flyingParticlesShields->particlesConfig.front() = base;
    // Three shields with the defaults wait 0.4 + 3 × 0.3 + 1 = 2.3 seconds; the last one starts at
    // 1.0.
    co_await Seconds(m_delayInitial + count * m_delayBetweenShields + m_flyDuration);
}

}  // namespace Tandwick
