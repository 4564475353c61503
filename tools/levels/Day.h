#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Tandwick {

/// A day that has a level, and how hard that is meant to be. The weekdays are those of August 2026 to July 2027.
struct Day {
    std::chrono::month_day date;

    /// From a level's name, such as "Dec26".
    static std::optional<Day> Parse(std::string_view name);
    /// All 366, from the first of August.
    static std::vector<Day> Year();

    std::string Name() const;
    std::string MonthName() const { return Name().substr(0, 3); }
    /// The 29th of February, which that year lacks, counts as a Wednesday.
    std::chrono::weekday Weekday() const;

    bool IsEasy() const { return Weekday() == std::chrono::Monday; }
    bool IsHard() const { return Weekday() == std::chrono::Saturday || Weekday() == std::chrono::Sunday; }
};

}  // namespace Tandwick
