#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Calendar/DateTime.h"
#include "Game/Levels/LevelDescription.h"
#include "Game/Levels/LevelPack.h"
#include "Game/Levels/LevelPackDescription.h"

namespace Tandwick {

class ProtectedTime;

/// The calendar: which pack belongs to a month and which level to a day. It answers by date arithmetic alone.
/// Every pack and level day carries the start date's time of day, which is when the days turn.
/// Descriptions point to the registry that made them, so it must stay where it is while they live.
struct LevelPackRegistry {
    /// How far past its start the calendar reaches.
    static constexpr int kYearsCovered = 20;

    /// Unix seconds.
    std::int64_t startDateTimestamp = 0;
    /// With at least this many packs, the months after the last one repeat the earlier packs.
    int loopAfter = 12;
    LevelPack levelPackPractice;
    LevelPack levelPackTutorial;
    /// One for each month, from the start month on.
    std::vector<LevelPack> levelPacks;
    Asset<LevelSeasonalVisuals> comingSoonVisuals;
    /// Visuals of no month, which skins can name by their id.
    std::vector<Asset<LevelSeasonalVisuals>> specialVisuals;

    DateTime startDateUtc() const { return DateTime::FromUnixSeconds(startDateTimestamp); }
    int packCount() const { return static_cast<int>(levelPacks.size()); }
    bool gameIsLooped() const { return packCount() >= loopAfter; }

    /// Months since the start month. It may exceed the number of packs.
    int LevelPackIndex(DateTime utcDateTime) const;
    /// When the next day's level opens after `utcNow`: no day's countdown runs past it.
    DateTime NextDayStart(DateTime utcNow) const;
    const LevelPack& GetLevelPack(int index) const;
    const LevelPack& GetLevelPack(DateTime utcDateTime) const;
    LevelPackDescription GetLevelPackDescription(int index) const;
    LevelPackDescription GetLevelPackDescription(DateTime packDate) const;

    LevelPackDescription GetFirstLevelPack() const;
    LevelPackDescription GetLastLevelPack() const;
    LevelPackDescription GetTodayLevelPack(const ProtectedTime& protectedTime) const;
    LevelPackDescription GetTodayLevelPack(DateTime now) const;
    /// When today has no level, the nearest that could be found.
    LevelDescription GetTodayLevel(const ProtectedTime& protectedTime) const;
    LevelDescription GetTodayLevel(DateTime now) const;
    /// Oldest first, up to tomorrow's level under a trusted clock and up to yesterday's under an untrusted one.
    std::vector<LevelDescription> GetMainMenuLevels(const ProtectedTime& protectedTime, DateTime minDate,
                                                    int maxCount) const;

    // The lists of months are all oldest first.
    /// Each configured pack once.
    std::vector<LevelPackDescription> GetUniqueLevelPacks() const;
    /// Once the game has looped: from January of last year to next month, but not into next year.
    std::vector<LevelPackDescription> GetCalendarLevelPacks(const ProtectedTime& protectedTime) const;
    /// An `oldPlayer` holds rewards of months that the calendar no longer shows.
    std::vector<LevelPackDescription> GetCollectionLevelPacks(const ProtectedTime& protectedTime, bool oldPlayer) const;
    /// The months before the calendar's first page whose visuals none of its pages repeats.
    std::vector<LevelPackDescription> LevelPacksHiddenInCalendar(const ProtectedTime& protectedTime) const;
    /// The number of months after which a pack's visuals come round again.
    int PackVisualsLoopStep(DateTime packDate) const;
    std::vector<LevelPackDescription> LevelPacksWithTheSameVisuals(DateTime packDate, DateTime utcNow) const;

    /// Whether a month or the practice pack lists the level.
    bool Contains(std::string_view levelTemplateName) const;

    void Validate() const;

    RECORD(LevelPackRegistry, (startDateTimestamp, loopAfter, levelPackPractice, levelPackTutorial, levelPacks,
                               comingSoonVisuals, specialVisuals))
};

/// The service that gives debug builds a second registry, of test levels.
struct DebugLevelPacks {
    Asset<LevelPackRegistry> debugRegistry;
};

}  // namespace Tandwick
