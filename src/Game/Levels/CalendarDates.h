#pragma once

#include <chrono>

#include "Engine/Calendar/DateTime.h"

/// The date arithmetic that the registry and its descriptions share.
namespace Tandwick::CalendarDates {

/// How early or late a computed or stored date may be and still name its day.
inline constexpr TimeSpan kTolerance = std::chrono::seconds(5);

/// Keeps the time of day.
inline DateTime FirstOfMonth(DateTime date) {
    return date.AddDays(1 - date.Day());
}

inline bool InSameMonth(DateTime a, DateTime b) {
    return a.Year() == b.Year() && a.Month() == b.Month();
}

inline bool WithinASecond(DateTime a, DateTime b) {
    return (a - b).Abs() < std::chrono::seconds(1);
}

}  // namespace Tandwick::CalendarDates
