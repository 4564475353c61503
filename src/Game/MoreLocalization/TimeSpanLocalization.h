#pragma once

#include <string>

#include "Engine/Calendar/TimeSpan.h"

namespace Tandwick {

/// Which parts of a time span are written.
struct TimeFormatOptions {
    static constexpr TimeFormatOptions Default() { return {4}; }

    int MaxComponents = 4;
    /// Writes zero seconds too. Zero hours and minutes after a larger part are always written.
    bool IncludeZeroValues = false;
    /// "5h" in place of "05h".
    bool UseOneValueForHours = false;
};

/// Writes time spans with the units of the current language.
namespace TimeSpanLocalization {

/// "26h 05m 03s": without days, and always down to the seconds.
std::string ToLocalizedString(TimeSpan span);
/// "1d 02h 05m": the largest parts.
std::string ToLocalizedString(TimeSpan span, const TimeFormatOptions& options);

/// "8.63": seconds to the hundredth, written as the current language writes numbers ("8,63" in German).
std::string ToLocalizedSeconds(float seconds);
/// "8.63s": the same, with the seconds postfix.
std::string ToLocalizedSecondsWithPostfix(float seconds);

}  // namespace TimeSpanLocalization
}  // namespace Tandwick
