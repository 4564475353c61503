#pragma once

#include <functional>

#include "Game/Orvane/Leaderboards/LeaderboardStanding.h"

namespace Tandwick {

/// The part that every board's plausibility filter shares: it keeps the rows that `keep` accepts, and the player's own
/// whatever it holds, numbered anew from 1, and gives the player's kept row, renumbered, to `onOwnRow` when the
/// standing's own row is valid. The standing given is not changed.
LeaderboardStanding FilterStanding(const LeaderboardStanding& info,
                                   const std::function<bool(const LeaderboardEntry&)>& keep,
                                   const std::function<void(const LeaderboardEntry&)>& onOwnRow = {});

}  // namespace Tandwick
