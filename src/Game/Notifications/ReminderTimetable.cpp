/*
 * Moves reminders out of the night and drops those that can't be kept. Both placing methods turn
 * the target into local time, keep it by day or move it back to the evening before, and ask
 * HasPassed about the result. Only TryPlace compares with the times already given and records its
 * own, so the order of its calls decides which of two close reminders survives.
 */
#include "Game/Notifications/ReminderTimetable.h"

#include <algorithm>

namespace Tandwick {
namespace {

constexpr int kMorningHour = 7;
constexpr int kEveningHour = 19;
constexpr TimeSpan kLeastSpacing = std::chrono::hours(20);

bool IsByDay(DateTime localTime) {
    // From 7:00 to 18:59; 19:00 is already night.
    return localTime.Hour() >= kMorningHour && localTime.Hour() < kEveningHour;
}

/// That hour of the day on which the night began.
DateTime BeforeTheNight(DateTime localTime, int hour) {
    // With hour 19, both 23:30 on the 5th and 3:00 on the 6th give 19:00 on the 5th.
    return localTime.Date().AddDays(localTime.Hour() < kMorningHour ? -1 : 0).AddHours(hour);
}

}  // namespace

std::optional<DateTime> ReminderTimetable::TryPlace(DateTime target) {
    const DateTime local = target.ToLocalTime();
    const DateTime time = IsByDay(local) ? local : BeforeTheNight(local, kEveningHour);
    // After a reminder at 19:00, 14:00 the next day is 19 hours away and refused, while 15:00 is
    // exactly 20 and allowed.
    const auto isTooNear = [&](DateTime other) { return (other - time).Abs() < kLeastSpacing; };
    if (HasPassed(target, time) || std::ranges::any_of(m_scheduledNotificationTimes, isTooNear)) {
        return std::nullopt;
    }
    return m_scheduledNotificationTimes.emplace_back(time);
}

std::optional<DateTime> ReminderTimetable::TryPlaceAtLocalHour(DateTime target, int localHour) const {
    const DateTime local = target.ToLocalTime();
    // By day the minutes are dropped: 14:45 becomes 14:00, which has passed if it is already
    // 14:20.
    const DateTime time = IsByDay(local) ? local.Date().AddHours(local.Hour()) : BeforeTheNight(local, localHour);
    return HasPassed(target, time) ? std::nullopt : std::optional(time);
}

bool ReminderTimetable::HasPassed(DateTime target, DateTime localTime) const {
    // Both must lie ahead: a target at 3:00 may be to come while the evening it was moved to is
    // over.
    return m_trustedNow > target || localTime < DateTime::UtcNow().ToLocalTime();
}

}  // namespace Tandwick
