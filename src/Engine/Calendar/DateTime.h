#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "Engine/Calendar/TimeSpan.h"

namespace Tandwick {

class JsonReader;
class JsonWriter;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
BOOST_DESCRIBE_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

/// An instant in UTC between the years 1 and 9999, counted in ticks of 100 ns. The default value is the earliest.
/// Making a date that does not exist, or stepping out of the range, throws std::out_of_range.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    explicit DateTime(std::chrono::system_clock::time_point time);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// For numbers from outside: none when the date would be out of range.
    static std::optional<DateTime> TryFromUnixSeconds(std::int64_t seconds);

    /// The device's clock, which the player can set. Game rules ask ProtectedTime instead.
    static DateTime UtcNow();

    /// Reads ISO 8601: "2026-12-26", or with "Thh:mm[:ss[.f]]" and "Z", an offset or no zone (taken as UTC).
    static std::optional<DateTime> TryParse(std::string_view text);
    /// As TryParse, but throws std::invalid_argument.
    static DateTime Parse(std::string_view text);

    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Tandwick::DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_ticks % TimeSpan::kTicksPerDay); }
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddTicks(std::int64_t count) const { return *this + TimeSpan::FromTicks(count); }
    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// Keeps the time of day. A day that the new month lacks becomes its last: 31 January + 1 is 28 February.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const { return AddMonths(count * 12); }

    // Fractions are truncated toward zero.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;
    /// The system clock spans only some 290 years around 1970.
    std::chrono::system_clock::time_point ToTimePoint() const;

    /// How far the device's time zone is ahead of UTC at this instant.
    TimeSpan LocalOffset() const;
    /// What a clock on the player's wall reads at this instant.
    DateTime ToLocalTime() const { return *this + LocalOffset(); }
    /// Takes this value as a reading of that wall clock and gives the instant.
    DateTime ToUniversalTime() const;

    /// "2026-12-26T12:00:00Z", with as many fractional digits as it takes to read back the same.
    std::string ToIso8601() const;
    /// Fills in yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, mm, ss and fff, with English names. For ids and
    /// logs; dates that the player reads go through localization.
    std::string ToString(std::string_view pattern) const;

    /// In JSON a date is ISO 8601 text.
    void ReadJson(const JsonReader& json);
    void WriteJson(JsonWriter& json) const;

    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    friend DateTime operator+(DateTime time, TimeSpan span) { return FromTicks(time.m_ticks + span.Ticks()); }
    friend DateTime operator-(DateTime time, TimeSpan span) { return FromTicks(time.m_ticks - span.Ticks()); }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan::FromTicks(a.m_ticks - b.m_ticks); }
    friend constexpr auto operator<=>(DateTime, DateTime) = default;

private:
    std::int64_t m_ticks = 0;
};

}  // namespace Tandwick

template <>
struct fmt::formatter<Tandwick::DateTime> : fmt::formatter<std::string> {
    auto format(Tandwick::DateTime time, fmt::format_context& context) const {
        return fmt::formatter<std::string>::format(time.ToIso8601(), context);
    }
};
