#pragma once

#include "Engine/Calendar/DateTime.h"
#include "Game/GameProgress/GameProgress.h"

namespace Tandwick {

/// A record for every day of so many years from `start`, no two alike, as they would compress too well.
void PlayFor(GameProgress& progress, int years, std::uint64_t seed = 0, DateTime start = DateTime(2024, 8, 1));
/// As many players again as `others`, each of so many years, beside the one playing.
void PlayOthersFor(int others, int years, DateTime start = DateTime(2024, 8, 1));

}  // namespace Tandwick
