#include "Game/GameProgress/PlayerStatistics.h"

namespace Tandwick {

PlayerStatistics PlayerStatistics::Of(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now) {
    return {.currentStreak = GetWinSteakCurrentDaily(progress, registry, now),
            .longestStreak = GetWinSteakLongestDaily(progress, registry, now),
            .currentStreakMedals = GetWinSteakCurrentMedals(progress, registry, now),
            .longestStreakMedals = GetWinSteakLongestMedals(progress, registry, now),
            .starsCollected = GetCollectedStarsTotal(progress),
            .medalsEarned = GetMedalsEarnedTotal(progress),
            .crownsEarned = GetCrownsEarnedTotal(progress)};
}

}  // namespace Tandwick
