#pragma once

#include <functional>

#include "Game/GameProgress/GameProgress.h"

namespace Tandwick {

class LevelPackDescription;
struct LevelPackRegistry;

/// Says whether a day counts for a streak.
using StreakTest = std::function<bool(const LevelRecord&)>;

/// A streak that reaches to today or to yesterday.
struct CurrentStreak {
    int days = 0;
    /// Today already counts.
    bool streakIsSafe = false;
};

/// What holds for every day of a month.
struct MonthCompletion {
    bool isMedalPerfect = true;
    bool isDailyPlay = true;
    bool allStarsCollected = true;
};

/// What can no longer hold for a month, because of a day that is over.
struct MonthMisses {
    bool isDailyStatusMissed = false;
    bool isMedalStatusMissed = false;
};

/// The statistics of a progress record, worked out afresh on each call. Practice levels count in none of them.
inline namespace GameProgressExtensions {

/// Bonus stars included.
int GetCollectedStarsTotal(const GameProgress& progress);
int GetCollectedStarsInMonth(const GameProgress& progress, DateTime packDate);
bool HasPlayedAtLeastOneLevel(const GameProgress& progress);
bool HasCompletedAtLeastOneLevelInMonth(const GameProgress& progress, DateTime packDate);
int GetLevelsCompletedTotal(const GameProgress& progress);
/// Days restored with a shield do not count.
int GetMedalsEarnedTotal(const GameProgress& progress);
int GetCrownsEarnedTotal(const GameProgress& progress);

MonthCompletion IsMonthCompleted(const GameProgress& progress, const LevelPackDescription& pack);
MonthMisses IsDailyStatusMissed(const GameProgress& progress, const LevelPackDescription& pack, DateTime now);

// The current streaks reach to the level that the registry gives for `now`.
CurrentStreak GetWinStreakCurrentDaily(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now);
CurrentStreak GetWinStreakCurrentMedals(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now);
CurrentStreak GetWinStreakCurrent(const GameProgress& progress, DateTime todayLevelDate, const StreakTest& isStreak);

// The longest streaks are over the days that begin before `now`.
int GetWinStreakLongestDaily(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now);
int GetWinStreakLongestMedals(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now);
int GetWinStreakLongest(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now,
                        const StreakTest& isStreak);

/// A day without a record counts for no streak.
bool CountsForStreak(const GameProgress& progress, DateTime day, const StreakTest& isStreak);

}  // namespace GameProgressExtensions
}  // namespace Tandwick
