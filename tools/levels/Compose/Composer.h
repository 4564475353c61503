#pragma once

#include <span>

#include "Day.h"

namespace Tandwick {

class Stage;

/// Writes a new level, with its hint, for each of some days of one month, and prints a line for each. A day's level
/// follows from the seed and from the chains that the month's other levels use.
void ComposeDays(Stage& stage, std::span<const Day> days, int seed);

}  // namespace Tandwick
