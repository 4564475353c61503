#pragma once

#include <span>

#include "Day.h"

namespace Tandwick {

class Stage;

/// Writes a new level, with its hint, for each of some days of one month, and prints a line for each. A day's level
/// follows from the seed and from the chains that the month's other levels use, and has the `wanted` motif if one is
/// named.
void ComposeDays(Stage& stage, std::span<const Day> days, int seed, std::string_view wanted = {});

}  // namespace Tandwick
