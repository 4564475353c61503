#pragma once

#include "Game/Orvane/Leaderboards/LeaderboardStanding.h"

namespace Tandwick {

/// What the screens of an event do with its board.
namespace EventLeaderboardExtensions {

/// The standing without the rows that honest play cannot reach, numbered anew. The player's own row always stays, but
/// an impossible score in it is noted in their progress.
LeaderboardStanding FilterCheatersAway(LeaderboardStanding info);

}  // namespace EventLeaderboardExtensions

}  // namespace Tandwick
