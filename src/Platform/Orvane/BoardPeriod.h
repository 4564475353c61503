#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "Platform/Orvane/Records.h"

namespace Tandwick::Orvane {

/// The time of day, in UTC, at which the periods of all boards turn.
inline constexpr std::chrono::hours kTurnOfDay(2);
/// Follows the name of a public board to name its friends board.
inline constexpr std::string_view kFriendsSuffix = "_FRIENDS";

/// A period is known by the Unix time at which it starts.
inline std::int64_t PeriodStart(const BoardSchedule& schedule, DateTime now, Period period = Period::Current) {
    const std::int64_t origin = (schedule.firstDay.Date() + kTurnOfDay).ToUnixSeconds();
    const std::int64_t length = std::chrono::seconds(std::chrono::days(schedule.days)).count();
    const std::int64_t intoPeriod = ((now.ToUnixSeconds() - origin) % length + length) % length;
    return now.ToUnixSeconds() - intoPeriod - (period == Period::Previous ? length : 0);
}

}  // namespace Tandwick::Orvane
