/*
 * Identifies a period by its start under a schedule, and compares that with the start computed
 * now.
 */
#include "Game/Orvane/Leaderboards/PeriodStamp.h"

#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"
#include "Platform/Orvane/BoardPeriod.h"

namespace Tandwick {

PeriodStamp PeriodStamp::Now(const Orvane::BoardSchedule& schedule) {
    PeriodStamp stamp;
    stamp.m_schedule = schedule;
    stamp.m_periodStart = Orvane::PeriodStart(schedule, Services::Get<ProtectedTime>().UtcNow());
    return stamp;
}

bool PeriodStamp::IsOutdated() const {
    // A stamp with a start is also outdated when the schedule no longer yields a period.
    return m_periodStart && m_periodStart != Now(m_schedule).m_periodStart;
}

}  // namespace Tandwick
