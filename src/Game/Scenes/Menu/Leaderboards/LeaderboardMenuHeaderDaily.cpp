/*
 * Shows the day's date and a countdown that is checked every frame but redrawn only when its whole
 * seconds change. SetLeaderboardEndTime must run before the first late update, for it supplies the
 * registry the countdown reads.
 */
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
    // The division drops the fraction: 59.9 s counts as 59, and 0.4 s as 0.
    return span.Ticks() / TimeSpan::kTicksPerSecond;
}

}  // namespace

TimeSpan TimeLeftUntil(DateTime end, DateTime now) {
    return now > end ? TimeSpan::Zero() : end - now;
}

bool SameWholeSeconds(TimeSpan a, TimeSpan b) {
    return WholeSeconds(a) == WholeSeconds(b);
}

TimeSpan LeaderboardMenuHeaderDaily::TimeLeftInDay(DateTime now) const {
    return TimeLeftUntil(std::min(m_leaderboardEndTime, m_registry->NextDayStart(now)), now);
}

void LeaderboardMenuHeaderDaily::SetTitleDate(DateTime date) {
    m_title->SetDate(date);
}

void LeaderboardMenuHeaderDaily::SetLeaderboardEndTime(DateTime endTime, const LevelPackRegistry& registry,
                                                       DateTime now) {
    m_leaderboardEndTime = endTime;
    // Only the address is kept, so the registry must outlive this row.
    m_registry = &registry;
    m_timeTillReset->SetTime(TimeLeftInDay(now));
    Refresh();
}

void LeaderboardMenuHeaderDaily::OnLateUpdate() {
    const TimeSpan left = TimeLeftInDay(Services::Get<ProtectedTime>().UtcNow());
    if (!SameWholeSeconds(m_timeTillReset->time(), left)) {
        m_timeTillReset->SetTime(left);
    }
    Refresh();
}

void LeaderboardMenuHeaderDaily::Refresh() {
    // Reads the time back from the component, so SetTime has to come first. The countdown hides
    // during its last fraction of a second.
    m_timeTillReset->Object().SetActive(WholeSeconds(m_timeTillReset->time()) > 0);
}

}  // namespace Tandwick
