#pragma once

#include "Day.h"
#include "Solution.h"

namespace Tandwick {

class Stage;
struct LevelFile;

inline constexpr int kDailyStars = 10;
inline constexpr int kShortestSolution = 3 * 60;
inline constexpr int kLongestSolution = 30 * 60;
inline constexpr int kMostEasyTouches = 2;
inline constexpr int kFewestHardTouches = 4;
inline constexpr int kFewestHardKinds = 3;
inline constexpr int kMostChainUsesInMonth = 2;

/// The solution with one touch made so many steps later. A player who is late is usually as late with the touches
/// that follow, because they watch the candy; so they move too, if `withTheRest` says so.
Solution Shifted(Solution solution, std::size_t touch, int steps, bool withTheRest);

Solution Without(Solution solution, std::size_t touch);

/// The ways in which a player goes wrong: each touch left out, far too early, and far too late.
std::vector<Solution> Slips(const Solution& solution);

/// Throws a DataError that names the first rule for a day's level that this one breaks.
void CheckDailyRules(Stage& stage, const LevelFile& file, Day day);

/// What the daily levels get wrong as a whole: repeats, and levels that the calendar lacks. It needs a runtime.
std::vector<std::string> FindFaultsOfYear();

}  // namespace Tandwick
