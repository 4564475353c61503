/*
 * Builds time texts from numbers and translated postfixes. Both ToLocalizedString overloads gather
 * parts from the largest to the smallest and join them with spaces; the one with options also
 * writes days and cuts the list. The functions for seconds alone take their number format from the
 * current culture.
 */
#include "Game/MoreLocalization/TimeSpanLocalization.h"

#include <fmt/ranges.h>

#include "Game/MoreLocalization/LocalizedCulture.h"
#include "Modules/Localization/Localization.h"

namespace Tandwick::TimeSpanLocalization {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kDays = "TIME_DAYS_POSTFIX";
constexpr std::string_view kHours = "TIME_HOURS_POSTFIX";
constexpr std::string_view kMinutes = "TIME_MINUTES_POSTFIX";
constexpr std::string_view kSeconds = "TIME_SECONDS_POSTFIX";

// The inner braces take the width from minDigits: 5 with two digits becomes "05". Longer numbers
// are not cut.
std::string Part(int number, int minDigits, std::string_view postfix) {
    return fmt::format("{:0{}}{}", number, minDigits, Localization::GetTranslation(postfix));
}

}  // namespace

std::string ToLocalizedString(TimeSpan span) {
    std::vector<std::string> parts;
    if (span >= 1h) {
        // There is no part for days here, so 1 day 2 hours has to be written as 26 hours.
        parts.push_back(Part(static_cast<int>(span.TotalHours()), 1, kHours));
    }
    if (span >= 1min) {
        parts.push_back(Part(span.Minutes(), 2, kMinutes));
    }
    parts.push_back(Part(span.Seconds(), 2, kSeconds));
    return fmt::to_string(fmt::join(parts, " "));
}

std::string ToLocalizedString(TimeSpan span, const TimeFormatOptions& options) {
    std::vector<std::string> parts;
    if (span.Days() >= 1) {
        parts.push_back(Part(span.Days(), 1, kDays));
    }
    // The whole span is compared, not its hour part, so 1 day 5 minutes keeps its "00" hours
    // between the days and the minutes.
    if (span >= 1h) {
        parts.push_back(Part(span.Hours(), options.UseOneValueForHours ? 1 : 2, kHours));
    }
    if (span >= 1min) {
        parts.push_back(Part(span.Minutes(), 2, kMinutes));
    }
    // The check for an empty list makes a zero span show "00" seconds instead of nothing.
    if (options.IncludeZeroValues || span.Seconds() > 0 || parts.empty()) {
        parts.push_back(Part(span.Seconds(), 2, kSeconds));
    }
    // The smallest parts are dropped first. The minimum keeps resize from adding empty parts,
    // which the join would show as trailing spaces.
    parts.resize(std::min<std::size_t>(parts.size(), options.MaxComponents));
    return fmt::to_string(fmt::join(parts, " "));
}

std::string ToLocalizedSeconds(float seconds) {
    constexpr int kDecimals = 2;
    return LocalizedCulture::info().Number(seconds, kDecimals);
}

std::string ToLocalizedSecondsWithPostfix(float seconds) {
    return ToLocalizedSeconds(seconds) + Localization::GetTranslation(kSeconds);
}

}  // namespace Tandwick::TimeSpanLocalization
