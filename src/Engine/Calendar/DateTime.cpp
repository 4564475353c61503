/*
 * Turns calendar dates, Unix counts and ISO 8601 text into a single count of ticks since the start
 * of the year 1, and back. TicksAt and FromUnixUnits check their input and give none when it does
 * not fit, which Require turns into an exception for the callers that throw. Sums and differences
 * with a time span pass through FromTicks, which keeps the range. Year, month and day are not
 * stored but worked out from the ticks at each call. IsoScanner does the reading for TryParse, and
 * FormatField the writing for ToString.
 */
#include "Engine/Calendar/DateTime.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <stdexcept>

#include "Engine/Core/Time.h"
#include "Engine/Data/JsonWriter.h"

namespace Tandwick {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year(kLastYear + 1) / 1 / 1;
// The ticks from the year 1 to 1970: 719162 days, or 621355968000000000 ticks. Adding it turns a
// Unix count into a DateTime count.
constexpr std::int64_t kEpochTicks = -kFirstDay.time_since_epoch().count() * TimeSpan::kTicksPerDay;
// The last tick before the year 10000, so the final 100 ns of 9999 still fit.
constexpr std::int64_t kMaxTicks = (kDayAfterLast - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

// The division rounds down to the day because ticks are never negative here.
chrono::sys_days DayAt(std::int64_t ticks) {
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

bool IsWithin(std::int64_t value, std::int64_t min, std::int64_t max) {
    return value >= min && value <= max;
}

// Gives none for a date that is not in the calendar, such as 29 February 2026, and for a leap
// second written as 60. The month is checked before DaysInMonth is asked about it.
std::optional<std::int64_t> TicksAt(int year, int month, int day, int hour, int minute, int second) {
    const bool exists = IsWithin(year, 1, kLastYear) && IsWithin(month, 1, 12) &&
                        IsWithin(day, 1, DateTime::DaysInMonth(year, month)) && IsWithin(hour, 0, 23) &&
                        IsWithin(minute, 0, 59) && IsWithin(second, 0, 59);
    if (!exists) {
        return std::nullopt;
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    return TimeSpan(date - kFirstDay + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second)).Ticks();
}

std::optional<DateTime> FromUnixUnits(std::int64_t count, std::int64_t ticksPerUnit) {
    // The limits are divided instead of the count being multiplied, so a huge count is refused
    // before it can overflow. In seconds they are -62135596800 and 253402300799.
    if (!IsWithin(count, -kEpochTicks / ticksPerUnit, (kMaxTicks - kEpochTicks) / ticksPerUnit)) {
        return std::nullopt;
    }
    return DateTime::FromTicks(kEpochTicks + count * ticksPerUnit);
}

template <class T>
T Require(std::optional<T> value) {
    if (!value) {
        throw std::out_of_range("There is no such date");
    }
    return *value;
}

/// Takes the pieces of an ISO 8601 text off its front, and remembers whether any was missing.
class IsoScanner {
public:
    explicit IsoScanner(std::string_view text) : m_rest(text) {}

    // A missing symbol is no failure here, as it may be optional. NumberAfter makes it one.
    bool Accept(char symbol) {
        const bool found = m_rest.starts_with(symbol);
        m_rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Reads exactly this many digits. A missing one counts as zero and sets m_failed, so the
    // caller can read on and ask once at the end.
    int Number(int digits) {
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            value = value * 10 + Digit();
        }
        return value;
    }

    int NumberAfter(char separator, int digits) {
        m_failed |= !Accept(separator);
        return Number(digits);
    }

    // Needs at least one digit. For ".25" it adds 2 x 1000000 and 5 x 100000, which is 2500000
    // ticks. From the eighth digit on worth is zero, so finer digits are accepted but dropped.
    std::int64_t FractionTicks() {
        std::int64_t ticks = 0;
        std::int64_t worth = TimeSpan::kTicksPerSecond;
        do {
            worth /= 10;
            ticks += Digit() * worth;
        } while (AtDigit());
        return ticks;
    }

    // Gives how far the written time is ahead of UTC: "+02:30" is two and a half hours, "-05:00"
    // minus five. Without a sign it is zero, whether or not a Z follows.
    std::int64_t ZoneTicks() {
        const int sign = Accept('+') ? 1 : Accept('-') ? -1 : 0;
        if (sign == 0) {
            Accept('Z');
            return 0;
        }
        const int hours = Number(2);
        const int minutes = NumberAfter(':', 2);
        return sign * (hours * TimeSpan::kTicksPerHour + minutes * TimeSpan::kTicksPerMinute);
    }

    // Text left over is a failure too, so "2026-12-26x" is refused.
    bool ReadEverything() const { return !m_failed && m_rest.empty(); }

private:
    bool AtDigit() const { return !m_rest.empty() && IsWithin(m_rest.front(), '0', '9'); }

    int Digit() {
        if (!AtDigit()) {
            m_failed = true;
            return 0;
        }
        const int digit = m_rest.front() - '0';
        m_rest.remove_prefix(1);
        return digit;
    }

    std::string_view m_rest;
    bool m_failed = false;
};

/// The text for one run of equal pattern letters, such as "MM".
std::string FormatField(DateTime time, std::string_view field) {
    // The run's length is the least width: 7 becomes "07" for "HH" and "7" for "H".
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, field.size()); };
    const auto name = [&](std::string_view full) { return std::string(field.size() == 3 ? full.substr(0, 3) : full); };
    switch (field.front()) {
        case 'y':
            return number(field.size() <= 2 ? time.Year() % 100 : time.Year());
        case 'M':
            return field.size() <= 2 ? number(time.Month()) : name(kMonthNames[time.Month() - 1]);
        case 'd':
            return field.size() <= 2 ? number(time.Day()) : name(kDayNames[static_cast<int>(time.DayOfWeek())]);
        case 'H':
            return number(time.Hour());
        case 'm':
            return number(time.Minute());
        case 's':
            return number(time.Second());
        case 'f':
            // Padding to seven digits before the cut keeps leading zeros: 123456 ticks are
            // "0123456", and "fff" takes "012". The rest is cut off, not rounded.
            return fmt::format("{:07}", time.Ticks() % TimeSpan::kTicksPerSecond).substr(0, field.size());
        default:
            // Separators and unknown letters pass through as they are, which is how the T in the
            // ISO pattern survives.
            return std::string(field);
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : m_ticks(Require(TicksAt(year, month, day, hour, minute, second))) {}

DateTime::DateTime(chrono::system_clock::time_point time)
    : m_ticks(kEpochTicks + TimeSpan(time.time_since_epoch()).Ticks()) {}

DateTime DateTime::MaxValue() {
    return FromTicks(kMaxTicks);
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(kEpochTicks);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (!IsWithin(ticks, 0, kMaxTicks)) {
        throw std::out_of_range("The date is outside the years 1 to 9999");
    }
    DateTime time;
    time.m_ticks = ticks;
    return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return Require(TryFromUnixSeconds(seconds));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return Require(FromUnixUnits(milliseconds, TimeSpan::kTicksPerMillisecond));
}

std::optional<DateTime> DateTime::TryFromUnixSeconds(std::int64_t seconds) {
    return FromUnixUnits(seconds, TimeSpan::kTicksPerSecond);
}

DateTime DateTime::UtcNow() {
    return DateTime(Time::DeviceNow());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    IsoScanner scanner(text);
    // Each call takes its piece off the front, so these lines must keep the order of the text.
    // They run on after a failure, and the verdict falls below.
    const int year = scanner.Number(4);
    const int month = scanner.NumberAfter('-', 2);
    const int day = scanner.NumberAfter('-', 2);
    const bool hasTime = scanner.Accept('T');
    const int hour = hasTime ? scanner.Number(2) : 0;
    const int minute = hasTime ? scanner.NumberAfter(':', 2) : 0;
    const int second = hasTime && scanner.Accept(':') ? scanner.Number(2) : 0;
    const std::int64_t fraction = hasTime && scanner.Accept('.') ? scanner.FractionTicks() : 0;
    const std::int64_t zone = hasTime ? scanner.ZoneTicks() : 0;

    const std::optional<std::int64_t> ticks = TicksAt(year, month, day, hour, minute, second);
    // The offset is taken off to reach UTC, which can leave the range even when the written date
    // exists: "0001-01-01T00:00+01:00" gives none.
    if (!scanner.ReadEverything() || !ticks || !IsWithin(*ticks + fraction - zone, 0, kMaxTicks)) {
        return std::nullopt;
    }
    return FromTicks(*ticks + fraction - zone);
}

DateTime DateTime::Parse(std::string_view text) {
    if (const std::optional<DateTime> time = TryParse(text)) {
        return *time;
    }
    throw std::invalid_argument(fmt::format("'{}' is not a date such as 2026-12-26T12:00:00Z", text));
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

bool DateTime::IsLeapYear(int year) {
    return chrono::year(year).is_leap();
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayAt(m_ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(m_ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(m_ticks)).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // The cast holds because c_encoding counts from Sunday as 0, in the order of the enum.
    return static_cast<Tandwick::DayOfWeek>(chrono::weekday(DayAt(m_ticks)).c_encoding());
}

DateTime DateTime::AddMonths(int count) const {
    // Months are counted from zero so that the division carries into the year. For January 2026
    // plus 1 this is 24313, which gives year 2026 and remainder 1, so February. A result before
    // the year 1 throws in the constructor below.
    const int months = Year() * 12 + Month() - 1 + count;
    const DateTime firstDay(months / 12, months % 12 + 1, 1);
    return firstDay.AddDays(std::min(Day(), DaysInMonth(firstDay.Year(), firstDay.Month())) - 1) + TimeOfDay();
}

std::int64_t DateTime::ToUnixSeconds() const {
    return (m_ticks - kEpochTicks) / TimeSpan::kTicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return (m_ticks - kEpochTicks) / TimeSpan::kTicksPerMillisecond;
}

chrono::system_clock::time_point DateTime::ToTimePoint() const {
    return chrono::system_clock::time_point(TimeSpan::Duration(m_ticks - kEpochTicks));
}

TimeSpan DateTime::LocalOffset() const {
    const std::time_t seconds = ToUnixSeconds();
    std::tm local{};
    // localtime_r need not look at the time zone setting again by itself, so this picks up a
    // change made while the program runs.
    tzset();
    localtime_r(&seconds, &local);
    return chrono::seconds(local.tm_gmtoff);
}

DateTime DateTime::ToUniversalTime() const {
    // The offset depends on the instant that is sought, so a first guess picks the side of a daylight-saving change.
    const DateTime guess = *this - LocalOffset();
    // Say a zone goes from +1 to +2 hours at 01:00 UTC and the wall clock reads 01:30. Taken as
    // UTC that is after the change, so the guess is 23:30 the day before. There the offset is +1,
    // and the answer is 00:30.
    return *this - guess.LocalOffset();
}

std::string DateTime::ToIso8601() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    // The trimming stops at the point at the latest, so zeros of the seconds stay: ".2500000"
    // becomes ".25", and "12:00:00.0000000" becomes "12:00:00." before the point goes too.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text + 'Z';
}

void DateTime::ReadJson(const JsonReader& json) {
    const std::optional<DateTime> time = TryParse(json.String());
    if (!time) {
        json.Fail("expected a date such as 2026-12-26T12:00:00Z");
    }
    *this = *time;
}

void DateTime::WriteJson(JsonWriter& json) const {
    json.String(ToIso8601());
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // Cuts off the longest run of one character: "yyyy-MM" comes apart into "yyyy", "-" and
        // "MM". For the last run nothing different is found, and substr takes all that is left.
        const std::string_view field = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        text += FormatField(*this, field);
        pattern.remove_prefix(field.size());
    }
    return text;
}

}  // namespace Tandwick
