/*
 * Gathers the separate statistics into one snapshot. The four streaks share the same `now`, so
 * they agree on which day is today even around midnight; the totals do not depend on the time.
 */
#include "Game/GameProgress/PlayerStatistics.h"

namespace Tandwick {

PlayerStatistics PlayerStatistics::Of(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now) {
    return {.currentStreak = GetWinStreakCurrentDaily(progress, registry, now),
            .longestStreak = GetWinStreakLongestDaily(progress, registry, now),
            .currentStreakMedals = GetWinStreakCurrentMedals(progress, registry, now),
            .longestStreakMedals = GetWinStreakLongestMedals(progress, registry, now),
            .starsCollected = GetCollectedStarsTotal(progress),
            .medalsEarned = GetMedalsEarnedTotal(progress),
            .crownsEarned = GetCrownsEarnedTotal(progress)};
}

}  // namespace Tandwick
