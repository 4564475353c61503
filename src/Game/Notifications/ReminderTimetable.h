#pragma once

#include <optional>
#include <vector>

#include "Engine/Calendar/DateTime.h"

namespace Tandwick {

/// Finds the times for one round of reminders: in the player's waking hours, and never two within 20 hours.
/// It takes targets in UTC and gives local times.
class ReminderTimetable {
public:
    /// `trustedNow` says which targets have passed. The device's clock says which local times have.
    explicit ReminderTimetable(DateTime trustedNow) : m_trustedNow(trustedNow) {}

    /// The target itself by day, or else the evening before it. None when that has passed or another is too near.
    std::optional<DateTime> TryPlace(DateTime target);

    /// The target's whole hour by day, or else `localHour` before it. It neither minds the others nor is minded.
    std::optional<DateTime> TryPlaceAtLocalHour(DateTime target, int localHour) const;

private:
    bool HasPassed(DateTime target, DateTime localTime) const;

    DateTime m_trustedNow;
    std::vector<DateTime> m_scheduledNotificationTimes;
};

}  // namespace Tandwick
