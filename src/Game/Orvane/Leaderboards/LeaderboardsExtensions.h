#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/API/LeaderboardEntry.h"

namespace Tandwick {

class ILeaderboard;

/// What several screens and services do with boards.
namespace LeaderboardsExtensions {

/// Reads a board up to `maxRetries` times, with growing pauses, and says whether it ended up synced.
Task<bool> SyncWithRetry(ILeaderboard& leaderboard, int maxRetries = 4, float baseDelayMs = 250.0f);

/// The rows of an event's board that honest play can reach, and the player's own, numbered anew.
std::vector<LeaderboardEntry> FilterCheatersAway(std::span<const LeaderboardEntry> entries, std::string_view playerId);

}  // namespace LeaderboardsExtensions
}  // namespace Tandwick
