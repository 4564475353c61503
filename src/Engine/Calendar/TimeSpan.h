/*
 * Keeps a signed length of time as one 64-bit tick count, from which its parts, totals and order
 * are worked out. A span comes either from a <chrono> duration, where a fraction of a tick is
 * dropped, or from a count of units, which FromUnits checks for range and rounds to the nearest
 * tick. The part getters use integer division, while the Total ones divide as doubles. fmt prints
 * a span by way of ToString().
 */
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace Tandwick {

/// A signed length of time, counted in ticks of 100 ns.
class TimeSpan {
public:
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;

    /// Any <chrono> duration converts, so `now + 2h` works.
    template <class Rep, class Period>
    constexpr TimeSpan(std::chrono::duration<Rep, Period> duration)
        : m_ticks(std::chrono::duration_cast<Duration>(duration).count()) {}

    static constexpr TimeSpan Zero() { return {}; }
    // Goes through the <chrono> constructor, whose cast between equal types leaves the count as it
    // is.
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return Duration(ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }

    constexpr std::int64_t Ticks() const { return m_ticks; }

    // The parts of the span, each truncated toward zero: 26 h has Days() 1 and Hours() 2.
    constexpr int Days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
    // The remainder takes the sign of the ticks, so every part of a negative span is negative or
    // zero: -90 min has Hours() -1 and Minutes() -30.
    constexpr int Minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / kTicksPerMillisecond % 1000); }

    // The whole span in one unit.
    constexpr double TotalDays() const { return static_cast<double>(m_ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / kTicksPerMillisecond; }

    constexpr TimeSpan Abs() const { return m_ticks < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    constexpr TimeSpan operator-() const { return FromTicks(-m_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return FromTicks(a.m_ticks + b.m_ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return FromTicks(a.m_ticks - b.m_ticks); }
    friend constexpr TimeSpan operator*(TimeSpan span, std::int64_t times) { return FromTicks(span.m_ticks * times); }
    // Compares m_ticks, and supplies == as well.
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    /// Whole units are multiplied as integers: a double cannot hold every tick of a span of decades.
    static constexpr TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
        // Must come before the casts below, since converting a double that does not fit into an
        // int64 is undefined.
        RequireInRange(count * static_cast<double>(ticksPerUnit));
        // Truncates toward zero. FromMinutes(1.5) has whole 1 and rest 0.5 * 600,000,000 =
        // 300,000,000, which gives 900,000,000 ticks.
        const auto whole = static_cast<std::int64_t>(count);
        const double rest = (count - static_cast<double>(whole)) * static_cast<double>(ticksPerUnit);
        // The cast truncates, so half a tick is first added away from zero: a rest of -2.7 becomes
        // -3.2 and then -3.
        return FromTicks(whole * ticksPerUnit + static_cast<std::int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
    }

    static constexpr void RequireInRange(double ticks) {
        // Less than half of what an int64 holds (about 9.2e18), so two spans that passed this
        // check can be added without overflow.
        constexpr double kMostTicks = 4e18;
        // Written as a negated test so that NaN, which fails both comparisons, is refused too.
        if (!(ticks > -kMostTicks && ticks < kMostTicks)) {
            ThrowOutOfRange();
        }
    }

    // Not constexpr, so a constant expression with a count out of range does not compile.
    [[noreturn]] static void ThrowOutOfRange();

    std::int64_t m_ticks = 0;
};

}  // namespace Tandwick

template <>
struct fmt::formatter<Tandwick::TimeSpan> : fmt::formatter<std::string> {
    // The base class has parsed the format spec, so the width and alignment of strings work for
    // spans as well.
    auto format(Tandwick::TimeSpan span, fmt::format_context& context) const {
        return fmt::formatter<std::string>::format(span.ToString(), context);
    }
};
