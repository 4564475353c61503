/*
 * Turns two head counts into a difficulty rating: few players with all the stars mean a hard
 * level, and too small a sample means no rating.
 */
#include "Game/Services/LevelStats/DifficultyConfig.h"

#include "Modules/ServiceLocator/PersistentServices.h"

namespace Tandwick {

REGISTER_ASSET(DifficultyConfig);

int AllStarsPercentage(int launchedPlayers, int allStarsPlayers) {
    return RoundToInt(static_cast<float>(allStarsPlayers) * 100.0f / static_cast<float>(launchedPlayers));
}

const DifficultyConfig& DifficultyConfig::instance() {
    const auto* loaded = Services::TryGet<DifficultyConfig>();
    return loaded ? *loaded : Services::LoadConfig<DifficultyConfig>();
}

LevelDifficulty DifficultyConfig::GetDifficulty(int launchedPlayers, int allStarsPlayers) const {
    if (launchedPlayers < launchedPlayersThreshold || allStarsPlayers < allStarsPlayersThreshold) {
        return LevelDifficulty::Unknown;
    }
    // The share is rounded before it is compared. With limits of 5, 15 and 30, 27 of 500 is 5.4,
    // so 5 and Extreme, while 28 of 500 is 5.6, so 6 and Hard.
    const int percent = AllStarsPercentage(launchedPlayers, allStarsPlayers);
    if (percent <= extremeDifficultyMaxPercent) {
        return LevelDifficulty::Extreme;
    }
    if (percent <= hardDifficultyMaxPercent) {
        return LevelDifficulty::Hard;
    }
    return percent <= mediumDifficultyMaxPercent ? LevelDifficulty::Medium : LevelDifficulty::Easy;
}

void DifficultyConfig::Validate() const {
    // GetDifficulty divides by launchedPlayers, and this threshold is what keeps 0 from getting
    // that far.
    if (launchedPlayersThreshold < 1) {
        throw std::invalid_argument("launchedPlayersThreshold must be at least 1");
    }
    // Equal limits are allowed; if extreme and hard are both 10, no percentage rates as Hard.
    if (extremeDifficultyMaxPercent > hardDifficultyMaxPercent ||
        hardDifficultyMaxPercent > mediumDifficultyMaxPercent) {
        throw std::invalid_argument("The percentages must rise from extreme through hard to medium");
    }
}

}  // namespace Tandwick
