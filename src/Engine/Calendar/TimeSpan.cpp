/*
 * Writes a time span as text and throws the error for one that is too long.
 */
#include "Engine/Calendar/TimeSpan.h"

#include <stdexcept>

namespace Tandwick {

std::string TimeSpan::ToString() const {
    // The sign is written once in front, so the parts come from the absolute length: minus 90
    // minutes is "-01:30:00".
    const TimeSpan length = Abs();
    std::string text = m_ticks < 0 ? "-" : "";
    if (length.Days() > 0) {
        text += fmt::format("{}.", length.Days());
    }
    text += fmt::format("{:02}:{:02}:{:02}", length.Hours(), length.Minutes(), length.Seconds());
    if (const std::int64_t fraction = length.m_ticks % kTicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
    }
    return text;
}

void TimeSpan::ThrowOutOfRange() {
    throw std::out_of_range("The time span is too long");
}

}  // namespace Tandwick
