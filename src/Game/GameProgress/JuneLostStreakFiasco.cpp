/*
 * Marks the days after the last good one as restored, provided that day counted for a streak and
 * is recent enough. The entry point leaves everything untouched while the time is unprotected;
 * otherwise it makes one attempt, sets the flag in the progress record and commits. The flag is
 * set whatever the attempt found, so a player who did not qualify is not examined again.
 */
#include "Game/GameProgress/JuneLostStreakFiasco.h"

#include "Engine/Core/Log.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick::JuneLostStreakFiasco {
namespace {

constexpr double kMostDaysToRepair = 30.0;

/// The level of the last day before the loss. A calendar that starts later has none.
std::optional<LevelDescription> FindLastGoodLevel(const LevelPackRegistry& registry) {
    const DateTime lastGoodDay(2024, 6, 3);
    std::optional level = registry.GetFirstLevelPack().GetFirstLevel();
    // Stops at the first level dated on or after the wanted day. A later date fails the comparison
    // at the end and gives no level; running out of levels is the case that gets logged.
    while (level && level->levelDate().Date() < lastGoodDay) {
        level = level->TryGetNextLevel();
    }
    if (!level) {
        Log::Error("[JuneLostStreakFiasco] Couldn't find the level - why?");
        return std::nullopt;
    }
    return level->levelDate().Date() == lastGoodDay ? level : std::nullopt;
}

void RestoreDaysAfter(const LevelDescription& lastGood, GameProgress& progress, const ProtectedTime& time) {
    // Read before any day is marked, as the count to return to after the recalculation.
    const int shields = progress.GetShieldsCurrent();
    auto level = lastGood.TryGetNextLevel();
    // Ends at today's level or the first locked one, so today still has to be earned by playing.
    for (; level && level->IsUnlocked(time) && !level->IsToday(time); level = level->TryGetNextLevel()) {
        GameProgress::Level& record = progress.GetLevelProgress(level->levelDate());
        record.streakRestoredDaily = true;
        record.streakRestoredMedal = true;
    }
    progress.RecalculateShieldsAmount();
    // If 3 shields become 1 in the recalculation, 2 are added back. If the count did not fall, the
    // lower bound of 0 keeps any gain.
    progress.AddShieldsExtra(std::max(shields - progress.GetShieldsCurrent(), 0));
}

void TryToPerformActualSteakRestoration(GameProgress& progress, const LevelPackRegistry& registry,
                                        const ProtectedTime& time) {
    const auto level = FindLastGoodLevel(registry);
    if (!level) {
        return;
    }
    Log::Info("[JuneLostStreakFiasco] Level: {}", level->levelDate());
    const GameProgress::Level* record = progress.TryGetLevelProgress(level->levelDate());
    // Either kind of streak is enough to go on. Without a record, or with neither kind, there was
    // nothing to lose.
    if (!record || (!record->consideredAsDailyStreak() && !record->consideredAsMedalStreak())) {
        return;
    }
    // The difference includes parts of a day: exactly 30.0 days still qualify, 30.5 do not.
    if (const double days = (time.UtcNow() - level->levelDate()).TotalDays(); days > kMostDaysToRepair) {
        Log::Info("[JuneLostStreakFiasco] Too many days have passed: {:.1f}", days);
        return;
    }
    RestoreDaysAfter(*level, progress, time);
}

}  // namespace

void TryToRestoreStreak(PlayerProgress& player, const LevelPackRegistry& registry, const ProtectedTime& time) {
    GameProgress& progress = player.GetProgress();
    if (progress.juneLostStreakFiascoRestored || !time.isProtected()) {
        return;
    }
    TryToPerformActualSteakRestoration(progress, registry, time);
    progress.juneLostStreakFiascoRestored = true;
    player.CommitProgress();
}

}  // namespace Tandwick::JuneLostStreakFiasco
