#pragma once

#include "Engine/Calendar/DateTime.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class LocalizedDateComponent;
class LevelPackRegistry;
class LocalizedTimeComponent;

/// The first row of the daily and streak boards: the day of today's level and the time left until the next one.
/// The countdown reads the trusted clock at each frame, for the debug pages may replace it while the row shows.
class LeaderboardMenuHeaderDaily final : public Component {
public:
    void SetTitleDate(DateTime date);
    /// Counts down to `endTime`, or to the start of the registry's next day if that comes first.
    void SetLeaderboardEndTime(DateTime endTime, const LevelPackRegistry& registry, DateTime now);

private:
    void OnLateUpdate() override;
    /// After the trusted time steps back, today's level may lie a day ahead: the wait is never more than the day's.
    TimeSpan TimeLeftInDay(DateTime now) const;
    void Refresh();

    Ref<LocalizedDateComponent> m_title;
    Ref<LocalizedTimeComponent> m_timeTillReset;
    DateTime m_leaderboardEndTime;
    const LevelPackRegistry* m_registry = nullptr;

    COMPONENT(LeaderboardMenuHeaderDaily, Component, (m_title, m_timeTillReset))
};

/// The time left from `now` until `end`; zero once it has passed.
TimeSpan TimeLeftUntil(DateTime end, DateTime now);
/// Whether two spans show the same whole seconds.
bool SameWholeSeconds(TimeSpan a, TimeSpan b);

}  // namespace Tandwick
