/*
 * Checks calendar arithmetic, limits, text forms and time zone conversion against fixed dates.
 * Most cases compare whole DateTime values, so a wrong hour or a lost fraction fails as surely as
 * a wrong day. The last test changes the process's time zone and puts it back before it ends.
 */
#include "Engine/Calendar/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Tandwick {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, KnowsItsCalendarFieldsAndUnixTime) {
    const DateTime time = DateTime::FromUnixSeconds(1722477600);

    EXPECT_EQ(time, DateTime(2024, 8, 1, 2));
    EXPECT_EQ(time.DayOfWeek(), DayOfWeek::Thursday);
    // In a leap year January to July have 213 days, so the first of August is day 214.
    EXPECT_EQ(time.DayOfYear(), 214);
    EXPECT_EQ(time.Date(), DateTime(2024, 8, 1));
    EXPECT_EQ(time.ToString("dddd d MMM, dd-MM-yyyy HH:mm"), "Thursday 1 Aug, 01-08-2024 02:00");
    EXPECT_EQ(DateTime(time.ToTimePoint()), time);
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    // A second and a half before the epoch gives -1: the conversion drops the fraction towards
    // zero and does not round down to -2.
    EXPECT_EQ((DateTime::UnixEpoch() - 1500ms).ToUnixSeconds(), -1);
}

TEST(DateTime, AddsExactlyAndClampsToShortMonths) {
    EXPECT_EQ(DateTime(2024, 1, 31, 2).AddMonths(1), DateTime(2024, 2, 29, 2));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(-0.5), DateTime(2023, 12, 31, 12));
    EXPECT_EQ(DateTime::UnixEpoch().AddSeconds(253'402'300'799), DateTime(9999, 12, 31, 23, 59, 59));
    // One sign covers the whole span: minus one day, 2 hours, 3 minutes and 4 seconds.
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 3, 2, 2, 3, 4)).ToString(), "-1.02:03:04");
}

TEST(DateTime, RefusesWhatIsOutOfRange) {
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddMonths(-1), std::out_of_range);
    // So many days exceed even a 64-bit count of ticks, so the range has to be checked before the
    // conversion to an integer.
    EXPECT_THROW(DateTime::MaxValue().AddDays(1e12), std::out_of_range);
    EXPECT_FALSE(DateTime::TryFromUnixSeconds(INT64_MAX));
}

TEST(DateTime, ReadsAndWritesIso8601) {
    for (const char* text :
         {"0001-01-01T00:00:00Z", "2026-12-26T12:00:10Z", "2026-12-26T12:00:00.05Z", "9999-12-31T23:59:59.9999999Z"}) {
        EXPECT_EQ(DateTime::Parse(text).ToIso8601(), text);
    }
    // Missing parts count as zero, and an offset is subtracted: 05:30 at +05:30 is midnight UTC,
    // and 23:00 at -01:00 is midnight of the next day.
    for (const char* text : {"2026-12-26", "2026-12-26T00:00", "2026-12-26T05:30:00+05:30", "2026-12-25T23:00-01:00"}) {
        EXPECT_EQ(DateTime::TryParse(text), DateTime(2026, 12, 26)) << text;
    }
    // The last text is well formed, but its offset puts it an hour before the smallest date.
    for (const char* text : {"", "2026-13-01", "2026-1-1", "2026-12-26T", "2026-12-26T24:00", "2026-12-26T12:00:00.Z",
                             "2026-12-26T12:00:00Zx", "0001-01-01T00:00+01:00"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(DateTime, FollowsTheLocalZoneThroughDaylightSaving) {
    const char* zone = std::getenv("TZ");
    // The zone is copied because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::optional<std::string> ownZone = zone ? std::optional(zone) : std::nullopt;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);

    // Clocks in this zone jump from 02:00 to 03:00 on this day, at 01:00 UTC. Half an hour before
    // that the offset is one hour, half an hour after it two.
    EXPECT_EQ(DateTime(2026, 3, 29, 0, 30).ToLocalTime(), DateTime(2026, 3, 29, 1, 30));
    EXPECT_EQ(DateTime(2026, 3, 29, 1, 30).ToLocalTime(), DateTime(2026, 3, 29, 3, 30));
    EXPECT_EQ(DateTime(2026, 3, 29, 1, 30).ToUniversalTime(), DateTime(2026, 3, 29, 0, 30));

    // The variable belongs to the whole process, so later tests would otherwise run in this zone.
    // An originally unset one is removed again.
    ownZone ? setenv("TZ", ownZone->c_str(), 1) : unsetenv("TZ");
}

}  // namespace
}  // namespace Tandwick
