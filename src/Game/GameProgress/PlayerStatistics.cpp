#include "Game/GameProgress/PlayerStatistics.h"

namespace Tandwick {

PlayerStatistics PlayerStatistics::Of(const GameProgress& progress, const LevelPackRegistry& registry) {
    return {.currentStreak = GetWinSteakCurrentDaily(progress),
            .longestStreak = GetWinSteakLongestDaily(progress, registry),
            .currentStreakMedals = GetWinSteakCurrentMedals(progress),
            .longestStreakMedals = GetWinSteakLongestMedals(progress, registry),
            .starsCollected = GetCollectedStarsTotal(progress),
            .medalsEarned = GetMedalsEarnedTotal(progress),
            .crownsEarned = GetCrownsEarnedTotal(progress)};
}

}  // namespace Tandwick
