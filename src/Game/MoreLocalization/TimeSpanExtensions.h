#pragma once

#include <cstdint>

#include "Engine/Calendar/TimeSpan.h"

namespace Tandwick {

/// What a countdown that shows only the largest few parts of a span can tell apart.
namespace TimeSpanExtensions {

enum class TimeUnit { Days, Hours, Minutes, Seconds };

/// A span, rounded down to the smallest unit on show.
struct DisplayBucket {
    TimeUnit unit;
    std::int64_t count;

    bool operator==(const DisplayBucket&) const = default;
};

TimeUnit GetLeastSignificantDisplayedUnit(TimeSpan span, int maxComponents);
DisplayBucket GetDisplayBucket(TimeSpan span, int maxComponents);
/// Whether the two spans would be written differently.
bool ShouldUpdateTime(TimeSpan current, TimeSpan previous, int maxComponents);

}  // namespace TimeSpanExtensions

}  // namespace Tandwick
