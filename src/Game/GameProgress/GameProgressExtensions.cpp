/*
 * Answers questions about a player's progress without changing it: star totals, numbers of levels,
 * medals and crowns, the state of a month, and win streaks. Totals run over the level records,
 * leaving practice levels out. The questions about a month's completion go through the pack's
 * levels instead, so that a day without a record counts against the player. Streaks step from day
 * to day through CountsForStreak, with a test that picks daily or medal streaks.
 */
#include "Game/GameProgress/GameProgressExtensions.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ranges>

#include "Game/Levels/LevelPackRegistry.h"

namespace Tandwick {
namespace {

auto CalendarRecords(const GameProgress& progress) {
    const auto isRegular = [](const auto& entry) { return GameProgress::IsRegularLevelId(entry.first); };
    // The view reads the map in place, so `progress` must outlive it.
    return progress.levels | std::views::filter(isRegular) | std::views::values;
}

/// The ids of a month share a prefix, so its records lie side by side.
auto MonthRecords(const GameProgress& progress, DateTime packDate) {
    const std::string prefix = GameProgress::GetLevelMonthPrefix(packDate);
    // For June 2024 this finds the first id not below "2024_06_", and the search then stops at the
    // first id with another prefix, such as "2024_07_01". A month without records gives an empty
    // range.
    const auto first = progress.levels.lower_bound(prefix);
    const auto last = std::find_if_not(first, progress.levels.end(),
                                       [&](const auto& entry) { return entry.first.starts_with(prefix); });
    // Holds just the two iterators. The search that refers to the local prefix has already
    // finished.
    return std::ranges::subrange(first, last) | std::views::values;
}

/// Counted wide, since a damaged or doctored record may hold any number, and held to what an int can say.
int SumStars(auto&& records) {
    std::int64_t stars = 0;
    for (const LevelRecord& level : records) {
        stars += static_cast<std::int64_t>(level.any.starsCollected) + level.bonusStars;
    }
    return static_cast<int>(
        std::clamp<std::int64_t>(stars, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int CountCalendarRecords(const GameProgress& progress, bool (*test)(const LevelRecord&)) {
    return static_cast<int>(std::ranges::count_if(CalendarRecords(progress), test));
}

/// What holds for all the levels of a month that begin before `end`.
MonthCompletion CompletionUntil(const GameProgress& progress, const LevelPackDescription& pack, DateTime end) {
    MonthCompletion month;
    for (const LevelDescription& level : pack.GetLevels()) {
        // Levels that are invalid or begin at `end` or later have no say.
        if (!level.isValid() || level.levelDate() >= end) {
            continue;
        }
        const LevelRecord* record = progress.TryGetLevelProgress(level.levelDate());
        const bool allStars = record && record->any.allStarsCollected();
        // Each flag can only be lowered, so one failing day settles it for the month, and a day
        // without a record lowers all three.
        month.allStarsCollected &= allStars;
        month.isDailyPlay &= record && record->consideredAsDailyStreak();
        // `allStars` is true only when there is a record, which makes it the null check for the
        // call after it.
        month.isMedalPerfect &= allStars && record->consideredAsMedalStreak();
    }
    return month;
}

}  // namespace

inline namespace GameProgressExtensions {

int GetCollectedStarsTotal(const GameProgress& progress) {
    return SumStars(CalendarRecords(progress));
}

int GetCollectedStarsInMonth(const GameProgress& progress, DateTime packDate) {
    return SumStars(MonthRecords(progress, packDate));
}

bool HasPlayedAtLeastOneLevel(const GameProgress& progress) {
    return std::ranges::any_of(CalendarRecords(progress), [](const auto& level) { return level.attemptsTotal > 0; });
}

bool HasCompletedAtLeastOneLevelInMonth(const GameProgress& progress, DateTime packDate) {
    return std::ranges::any_of(MonthRecords(progress, packDate), [](const auto& level) { return level.any.completed; });
}

int GetLevelsCompletedTotal(const GameProgress& progress) {
    return CountCalendarRecords(progress, [](const LevelRecord& level) { return level.any.completed; });
}

int GetMedalsEarnedTotal(const GameProgress& progress) {
    // Medals look at the `daily` result, while completed levels and crowns look at `any`.
    return CountCalendarRecords(progress, [](const LevelRecord& level) { return level.daily.allStarsCollected(); });
}

int GetCrownsEarnedTotal(const GameProgress& progress) {
    return CountCalendarRecords(progress, [](const LevelRecord& level) { return level.any.crownCollected(); });
}

MonthCompletion IsMonthCompleted(const GameProgress& progress, const LevelPackDescription& pack) {
    return CompletionUntil(progress, pack, DateTime::MaxValue());
}

MonthMisses IsDailyStatusMissed(const GameProgress& progress, const LevelPackDescription& pack, DateTime now) {
    // A level is missed once a full day has passed since it began. At 10:00 on 5 June the limit is
    // 10:00 on 4 June, so a level dated 4 June at midnight is judged and that of 5 June is not.
    const MonthCompletion soFar = CompletionUntil(progress, pack, now.AddDays(-1));
    return {.isDailyStatusMissed = !soFar.isDailyPlay, .isMedalStatusMissed = !soFar.isMedalPerfect};
}

CurrentStreak GetWinStreakCurrentDaily(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now) {
    const DateTime today = registry.GetTodayLevel(now).levelDate();
    return GetWinStreakCurrent(progress, today, &LevelRecord::consideredAsDailyStreak);
}

CurrentStreak GetWinStreakCurrentMedals(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now) {
    const DateTime today = registry.GetTodayLevel(now).levelDate();
    return GetWinStreakCurrent(progress, today, &LevelRecord::consideredAsMedalStreak);
}

CurrentStreak GetWinStreakCurrent(const GameProgress& progress, DateTime todayLevelDate, const StreakTest& isStreak) {
    const bool todayCounts = CountsForStreak(progress, todayLevelDate, isStreak);
    int earlierDays = 0;
    // Starts at yesterday and stops at the first day that does not count, a day without a record
    // included.
    while (CountsForStreak(progress, todayLevelDate.AddDays(-earlierDays - 1), isStreak)) {
        ++earlierDays;
    }
    // Today's level, while still undone, does not break the streak. Three counting days before
    // today give 3 and not safe; with today they give 4 and safe.
    return {.days = todayCounts ? earlierDays + 1 : earlierDays, .streakIsSafe = todayCounts};
}

int GetWinStreakLongestDaily(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now) {
    return GetWinStreakLongest(progress, registry, now, &LevelRecord::consideredAsDailyStreak);
}

int GetWinStreakLongestMedals(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now) {
    return GetWinStreakLongest(progress, registry, now, &LevelRecord::consideredAsMedalStreak);
}

int GetWinStreakLongest(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now,
                        const StreakTest& isStreak) {
    int best = 0;
    int run = 0;
    // Visits each day from the registry's start, with one record lookup for each. Days that go
    // yes, yes, no, yes make the run 1, 2, 0, 1 and the best 2. A start that is not before `now`
    // gives 0.
    for (DateTime day = registry.startDateUtc(); day < now; day = day.AddDays(1)) {
        run = CountsForStreak(progress, day, isStreak) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

bool CountsForStreak(const GameProgress& progress, DateTime day, const StreakTest& isStreak) {
    // The id is made from year, month and day alone, so the time of day in `day` does not matter.
    const LevelRecord* record = progress.TryGetLevelProgress(day);
    return record && isStreak(*record);
}

}  // namespace GameProgressExtensions
}  // namespace Tandwick
