#pragma once

#include "Game/Orvane/Leaderboards/LeaderboardStanding.h"

namespace Tandwick {

class PlayerProgress;

/// What the screens of an event do with its board.
namespace EventLeaderboardExtensions {

/// The standing without the rows that honest play cannot reach, numbered anew. The player's own row always stays, but
/// an impossible score in it is noted in `player`'s progress, and committed.
LeaderboardStanding FilterCheatersAway(LeaderboardStanding info, PlayerProgress& player);

}  // namespace EventLeaderboardExtensions

}  // namespace Tandwick
