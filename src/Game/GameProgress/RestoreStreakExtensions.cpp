/*
 * Measures how many days a streak has missed and marks such days as restored. The daily and the
 * medal streak go through the same backward walk with different tests, and `Repair` joins both
 * results into one offer, whose gap is the number of days to pass to `RestoreStreak`.
 */
#include "Game/GameProgress/RestoreStreakExtensions.h"

#include "Game/Levels/LevelPackRegistry.h"

namespace Tandwick {
namespace {

/// One more than a full stock of shields can bridge.
constexpr int kHopelessGap = GameProgress::kShieldsMax + 1;

StreakRepair Repair(const LostStreakInfo& daily, const LostStreakInfo& medal, bool isMedal) {
    return {.isMedal = isMedal,
            .isMedalOnly = !daily.isLost(),
            .streakDaysGap = isMedal ? medal.streakDaysGap : daily.streakDaysGap,
            .previousMedalStreak = medal.previousStreak,
            .previousDailyStreak = daily.previousStreak};
}

}  // namespace

inline namespace RestoreStreakExtensions {

LostStreakInfo GetLostStreakInfo(const GameProgress& progress, DateTime todayLevelDate, const StreakTest& isStreak) {
    // With the 10th as today and the 7th as the last day that counts, `gap` goes from -1 to 0 at
    // the 9th, 1 at the 8th and 2 at the 7th, where the walk stops and the previous streak is
    // measured. The cap ends the walk when no such day is near.
    int gap = -1;
    DateTime day = todayLevelDate;
    while (gap < kHopelessGap && !CountsForStreak(progress, day, isStreak)) {
        ++gap;
        day = day.AddDays(-1);
    }
    return {.previousStreak = GetWinStreakCurrent(progress, day, isStreak).days, .streakDaysGap = gap};
}

LostStreakInfo GetLostDailyStreakInfo(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now) {
    return GetLostStreakInfo(progress, registry.GetTodayLevel(now).levelDate(), &LevelRecord::consideredAsDailyStreak);
}

LostStreakInfo GetLostMedalStreakInfo(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now) {
    return GetLostStreakInfo(progress, registry.GetTodayLevel(now).levelDate(), &LevelRecord::consideredAsMedalStreak);
}

std::optional<StreakRepair> GetLostStreakInfo(const GameProgress& progress, const LevelPackRegistry& registry,
                                              DateTime now) {
    const LostStreakInfo daily = GetLostDailyStreakInfo(progress, registry, now);
    if (!daily.isLost()) {
        return std::nullopt;
    }
    const LostStreakInfo medal = GetLostMedalStreakInfo(progress, registry, now);
    // The medal streak is mended along only if that takes no more days: with gaps of 1 daily and 3
    // medal, the repair is for the daily streak and 1 day.
    return Repair(daily, medal, medal.isLost() && medal.streakDaysGap <= daily.streakDaysGap);
}

std::optional<StreakRepair> GetAffordableStreakRepair(GameProgress& progress, const LevelPackRegistry& registry,
                                                      DateTime now) {
    const LostStreakInfo daily = GetLostDailyStreakInfo(progress, registry, now);
    const LostStreakInfo medal = GetLostMedalStreakInfo(progress, registry, now);
    // With no day missing from the daily streak, one case is still left to mend: a medal streak
    // broken by a single day.
    const bool onlyYesterdaysMedalIsMissing = medal.isLost() && medal.streakDaysGap == 1 && daily.streakDaysGap <= 0;
    if (!daily.isLost() && !onlyYesterdaysMedalIsMissing) {
        return std::nullopt;
    }
    const StreakRepair repair =
        Repair(daily, medal, onlyYesterdaysMedalIsMissing || medal.streakDaysGap <= daily.streakDaysGap);
    return repair.streakDaysGap <= progress.GetShieldsCurrent() ? std::optional(repair) : std::nullopt;
}

bool CanRestoreStreakWithShields(GameProgress& progress, const LevelPackRegistry& registry, DateTime now) {
    return GetAffordableStreakRepair(progress, registry, now).has_value();
}

bool ShouldShowRestoreStreakPopup(GameProgress& progress, const LevelPackRegistry& registry, DateTime now) {
    return !progress.ignoreLostStreak && CanRestoreStreakWithShields(progress, registry, now);
}

void RestoreStreak(GameProgress& progress, const LevelDescription& todayLevel, bool isMedal, int days) {
    auto level = todayLevel.TryGetPreviousLevel();
    // Stops early where there is no previous level, so fewer than `days` may be marked.
    for (int restored = 0; level && restored < days; ++restored) {
        LevelRecord& record = progress.GetLevelProgress(level->levelDate());
        record.streakRestoredDaily = true;
        // Or-ed in, so that a daily repair does not take back a medal mark set before.
        record.streakRestoredMedal |= isMedal;
        level = level->TryGetPreviousLevel();
    }
    // No shield is taken in the loop; the amount is recalculated once, after all marks are set.
    progress.RecalculateShieldsAmount();
}

}  // namespace RestoreStreakExtensions
}  // namespace Tandwick
