/*
 * Decides whether a shortened countdown needs new text by comparing the smallest displayed unit
 * and its whole count for two spans.
 */
#include "Game/MoreLocalization/TimeSpanExtensions.h"

#include <algorithm>
#include <array>

namespace Tandwick {

namespace TimeSpanExtensions {
namespace {

// Indexed by TimeUnit, so the order must match the enumerators.
constexpr std::array kTicksPerUnit{TimeSpan::kTicksPerDay, TimeSpan::kTicksPerHour, TimeSpan::kTicksPerMinute,
                                   TimeSpan::kTicksPerSecond};

std::int64_t WholeUnits(TimeSpan span, TimeUnit unit) {
    // A negative span counts as zero, so it lands in the bucket of zero seconds.
    return std::max<std::int64_t>(0, span.Ticks() / kTicksPerUnit[static_cast<size_t>(unit)]);
}

}  // namespace

TimeUnit GetLeastSignificantDisplayedUnit(TimeSpan span, int maxComponents) {
    int used = 0;
    for (const TimeUnit unit : {TimeUnit::Days, TimeUnit::Hours, TimeUnit::Minutes}) {
        // The count covers the whole span, not just the part after the larger unit. For 1 day 5
        // minutes and two components, days take the first place and 24 hours the second, so the
        // unit is Hours.
        if (WholeUnits(span, unit) > 0 && ++used == maxComponents) {
            return unit;
        }
    }
    return TimeUnit::Seconds;
}

DisplayBucket GetDisplayBucket(TimeSpan span, int maxComponents) {
    const TimeUnit unit = GetLeastSignificantDisplayedUnit(span, maxComponents);
    return {unit, WholeUnits(span, unit)};
}

bool ShouldUpdateTime(TimeSpan current, TimeSpan previous, int maxComponents) {
    return GetDisplayBucket(current, maxComponents) != GetDisplayBucket(previous, maxComponents);
}

}  // namespace TimeSpanExtensions

}  // namespace Tandwick
