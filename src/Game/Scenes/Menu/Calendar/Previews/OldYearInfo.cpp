/*
 * Sums a player's progress into one record per year, walking the registry's packs from the first.
 * CountMonth adds a month's days to the running record, and FetchYearStats stores that record when
 * the next pack falls in another year or there is no next pack.
 */
#include "Game/Scenes/Menu/Calendar/Previews/OldYearInfo.h"

#include "Game/GameProgress/GameProgress.h"
#include "Game/Levels/LevelDescription.h"
#include "Game/Levels/LevelPackRegistry.h"

namespace Tandwick {

namespace {

/// Adds one month to its year's record.
void CountMonth(const GameProgress& progress, const LevelPackDescription& pack, OldYearInfo& year) {
    // Each flag holds until a day breaks it. A perfect month counts as complete too, since perfect
    // asks for all the stars and a medal besides.
    bool dailyPlay = true;
    bool complete = true;
    bool perfect = true;
    bool any = false;
    std::optional<LevelDescription> level = pack.GetFirstLevel();
    const int month = pack.packDate().Month();
    while (level && level->levelDate().Month() == month) {
        if (const LevelRecord* record = progress.TryGetLevelProgress(level->levelDate())) {
            year.starsCollected += record->any.starsCollected + record->bonusStars;
            year.medalsEarned += record->consideredAsMedalStreak() ? 1 : 0;
            year.crownsEarned += record->any.crownCollected() ? 1 : 0;
            dailyPlay = dailyPlay && record->consideredAsDailyStreak();
            perfect = perfect && record->consideredAsMedalStreak() && record->any.allStarsCollected();
            complete = complete && record->any.allStarsCollected();
            any = true;
        } else {
            // A day without a record breaks all three, but the walk goes on because later days
            // still add to the totals.
            dailyPlay = complete = perfect = false;
        }
        level = level->TryGetNextLevel();
    }
    // Had the month no days, the flags would still be true and it would earn every bookmark.
    if (any) {
        year.dailyPlayBookmarksCount += dailyPlay ? 1 : 0;
        year.monthCompletedBookmarksCount += complete ? 1 : 0;
        year.monthPerfectBookmarksCount += perfect ? 1 : 0;
    }
}

}  // namespace

std::vector<OldYearInfo> FetchYearStats(const LevelPackRegistry& registry, const GameProgress& progress,
                                        DateTime untilDate) {
    std::vector<OldYearInfo> years;
    LevelPackDescription pack = registry.GetFirstLevelPack();
    OldYearInfo year{.year = pack.packDate().Year()};
    // A year cut short by the limit is not stored: if the packs run on past a limit of 1 June
    // 2024, 2023 is kept and January to May 2024 are dropped.
    while (pack.packDate() < untilDate) {
        CountMonth(progress, pack, year);
        const auto next = pack.TryGetNextMonthLevelPack();
        if (!next) {
            years.push_back(year);
            break;
        }
        if (next->packDate().Year() != year.year) {
            years.push_back(year);
            year = {.year = next->packDate().Year()};
        }
        pack = *next;
    }
    return years;
}

}  // namespace Tandwick
