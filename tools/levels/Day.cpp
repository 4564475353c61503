/*
 * Turns days into level names and weekdays; a name is read back by comparing it with those of the
 * whole year, so just the exact spelling that Name gives is found, "Aug01" and not "Aug1".
 */
#include "Day.h"

namespace Tandwick {
namespace {

using namespace std::chrono;

constexpr std::array kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::optional<Day> Day::Parse(std::string_view name) {
    const std::vector<Day> year = Year();
    const auto found = std::ranges::find(year, name, &Day::Name);
    return found == year.end() ? std::nullopt : std::optional(*found);
}

std::vector<Day> Day::Year() {
    // Any span with a leap day.
    std::vector<Day> days;
    for (sys_days each = 2027y / August / 1; each < sys_days(2028y / August / 1); each += std::chrono::days(1)) {
        const year_month_day date(each);
        days.push_back({date.month() / date.day()});
    }
    return days;
}

std::string Day::Name() const {
    return fmt::format("{}{:02}", kMonthNames[unsigned(date.month()) - 1], unsigned(date.day()));
}

weekday Day::Weekday() const {
    // August to December fall in 2026, the rest in 2027. A date must be ok before it becomes
    // sys_days.
    const year_month_day inTheYear = (date.month() >= August ? 2026y : 2027y) / date;
    return inTheYear.ok() ? weekday(sys_days(inTheYear)) : Wednesday;
}

}  // namespace Tandwick
