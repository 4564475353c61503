#pragma once

#include <optional>

#include "Game/Orvane/Leaderboards/Leaderboard.h"

/// What the player's progress says that they have scored in the running period of each board, if anything.
namespace Tandwick::ProgressScores {

/// The best try of today's level, once it is passed.
std::optional<LeaderboardLevelScore> TodayLevel();
std::optional<LeaderboardLevelScore> TodayLevelAllStars();
std::optional<LeaderboardIntScore> TodayLaunched();
std::optional<LeaderboardStreakScore> TodayStreak();
std::optional<LeaderboardWeeklyScore> Week();
std::optional<LeaderboardEventScore> Event();
std::optional<LeaderboardQuestScore> Quest();

}  // namespace Tandwick::ProgressScores
