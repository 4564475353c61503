#pragma once

#include "Engine/Calendar/DateTime.h"

namespace Tandwick {

/// Whether a time of day lies in a window, ends included. A window that does not start before its end spans midnight.
constexpr bool IsBetween(TimeSpan timeOfDay, TimeSpan start, TimeSpan end) {
    return start < end ? start <= timeOfDay && timeOfDay <= end : start <= timeOfDay || timeOfDay <= end;
}

/// Monday is 1 and Sunday 7.
inline int GetDayNumberFromMonday(DateTime date) {
    return static_cast<int>(std::chrono::weekday(static_cast<unsigned>(date.DayOfWeek())).iso_encoding());
}

}  // namespace Tandwick
