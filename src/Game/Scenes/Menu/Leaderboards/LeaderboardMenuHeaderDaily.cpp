#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuHeaderDaily.h"

#include <algorithm>

#include "Game/Levels/LevelPackRegistry.h"
#include "Game/MoreLocalization/LocalizedDateComponent.h"
#include "Game/MoreLocalization/LocalizedTimeComponent.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuHeaderDaily);

namespace {

std::int64_t WholeSeconds(TimeSpan span) {
    return span.Ticks() / TimeSpan::kTicksPerSecond;
}

/// After the trusted time steps back, today's level may lie a day ahead: the wait is never more than the day's.
TimeSpan TimeLeftInDayUntil(DateTime end) {
    const DateTime now = Services::Get<ProtectedTime>().UtcNow();
    return TimeLeftUntil(std::min(end, Services::Get<LevelPackRegistry>().NextDayStart(now)));
}

}  // namespace

TimeSpan TimeLeftUntil(DateTime end) {
    const DateTime now = Services::Get<ProtectedTime>().UtcNow();
    return now > end ? TimeSpan::Zero() : end - now;
}

bool SameWholeSeconds(TimeSpan a, TimeSpan b) {
    return WholeSeconds(a) == WholeSeconds(b);
}

void LeaderboardMenuHeaderDaily::SetTitleDate(DateTime date) {
    m_title->SetDate(date);
}

void LeaderboardMenuHeaderDaily::SetLeaderboardEndTime(DateTime endTime) {
    m_leaderboardEndTime = endTime;
    m_timeTillReset->SetTime(TimeLeftInDayUntil(endTime));
    Refresh();
}

void LeaderboardMenuHeaderDaily::OnLateUpdate() {
    const TimeSpan left = TimeLeftInDayUntil(m_leaderboardEndTime);
    if (!SameWholeSeconds(m_timeTillReset->time(), left)) {
        m_timeTillReset->SetTime(left);
    }
    Refresh();
}

void LeaderboardMenuHeaderDaily::Refresh() {
    m_timeTillReset->Object().SetActive(WholeSeconds(m_timeTillReset->time()) > 0);
}

}  // namespace Tandwick
