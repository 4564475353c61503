#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Game/API/LeaderboardEntry.h"

namespace Tandwick {

class FriendsEventService;
class FriendsQuestService;
class IFriendsService;

/// Makes boards of the friends who have a score and the player, best first and numbered from 1.
/// Of equal scores the player's comes last.
namespace FriendsExtensions {

std::vector<LeaderboardEntry> CreateLeaderboard(const IFriendsService& friends);
std::vector<LeaderboardEntry> CreateLeaderboard(const FriendsEventService& friends);
/// Leaves out the friends who have collected nothing.
std::vector<LeaderboardEntry> CreateLeaderboard(const FriendsQuestService& friends, bool previous);

/// The player's row, without a place.
LeaderboardEntry CreatePlayerEntry(std::int64_t score);
std::optional<LeaderboardEntry> CreateQuestPlayerEntryFromProgress(bool previous);

}  // namespace FriendsExtensions
}  // namespace Tandwick
