#pragma once

#include "Engine/Calendar/DateTime.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class LocalizedDateComponent;
class LocalizedTimeComponent;

/// The first row of the daily and streak boards: the day of today's level and the time left until the next one.
class LeaderboardMenuHeaderDaily final : public Component {
public:
    void SetTitleDate(DateTime date);
    void SetLeaderboardEndTime(DateTime endTime);

private:
    void OnLateUpdate() override;
    void Refresh();

    Ref<LocalizedDateComponent> m_title;
    Ref<LocalizedTimeComponent> m_timeTillReset;
    DateTime m_leaderboardEndTime;

    COMPONENT(LeaderboardMenuHeaderDaily, Component, (m_title, m_timeTillReset))
};

/// The time left until `end` by the trusted clock; zero once it has passed.
TimeSpan TimeLeftUntil(DateTime end);
/// Whether two spans show the same whole seconds.
bool SameWholeSeconds(TimeSpan a, TimeSpan b);

}  // namespace Tandwick
