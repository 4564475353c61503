#pragma once

#include <optional>

#include "Game/GameProgress/GameProgressExtensions.h"

namespace Tandwick {

class LevelDescription;
class LevelPackRegistry;

/// How one streak stands today.
struct LostStreakInfo {
    /// The length of the streak that ends on the last day that counts.
    int previousStreak = 0;
    /// The days missed since then: -1 when today counts, 0 when yesterday does, and at most 6.
    int streakDaysGap = 0;

    bool isLost() const { return streakDaysGap > 0 && previousStreak > 1; }
};

/// A lost streak and what mends it.
struct StreakRepair {
    /// The restored days count for the medal streak too.
    bool isMedal = false;
    /// The daily streak is not lost.
    bool isMedalOnly = false;
    /// The days to restore, at one shield each.
    int streakDaysGap = 0;
    int previousMedalStreak = 0;
    int previousDailyStreak = 0;

    int previousStreak() const { return isMedal ? previousMedalStreak : previousDailyStreak; }
};

/// Finds a broken streak and mends it with shields. "Today" is the level of `registry` that is today's at the time
/// `now`.
inline namespace RestoreStreakExtensions {

LostStreakInfo GetLostStreakInfo(const GameProgress& progress, DateTime todayLevelDate, const StreakTest& isStreak);
LostStreakInfo GetLostDailyStreakInfo(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now);
LostStreakInfo GetLostMedalStreakInfo(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now);
/// For the reminder: none unless the daily streak is lost, and regardless of the player's shields.
std::optional<StreakRepair> GetLostStreakInfo(const GameProgress& progress, const LevelPackRegistry& registry,
                                              DateTime now);

/// The repair to offer, or none when nothing is lost or the player's shields do not reach.
std::optional<StreakRepair> GetAffordableStreakRepair(GameProgress& progress, const LevelPackRegistry& registry,
                                                      DateTime now);
bool CanRestoreStreakWithShields(GameProgress& progress, const LevelPackRegistry& registry, DateTime now);
bool ShouldShowRestoreStreakPopup(GameProgress& progress, const LevelPackRegistry& registry, DateTime now);

/// Marks yesterday and the days before it as restored, `days` in all.
void RestoreStreak(GameProgress& progress, const LevelDescription& todayLevel, bool isMedal, int days);

}  // namespace RestoreStreakExtensions
}  // namespace Tandwick
