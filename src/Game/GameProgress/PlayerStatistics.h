#pragma once

#include "Game/GameProgress/GameProgressExtensions.h"

namespace Tandwick {

/// A player's streaks and totals at one moment.
struct PlayerStatistics {
    CurrentStreak currentStreak;
    int longestStreak = 0;
    CurrentStreak currentStreakMedals;
    int longestStreakMedals = 0;
    int starsCollected = 0;
    int medalsEarned = 0;
    int crownsEarned = 0;

    /// At the time `now`.
    static PlayerStatistics Of(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now);
};

}  // namespace Tandwick
