#pragma once

#include "Engine/Data/Fields.h"
#include "Game/GameProgress/LevelDifficulty.h"

namespace Tandwick {

/// The share of those who started a level that have all its stars, in whole percent. Somebody must have started it.
int AllStarsPercentage(int launchedPlayers, int allStarsPlayers);

/// Rates a level by that share.
struct DifficultyConfig {
    /// With fewer players than these, the rating is Unknown.
    int launchedPlayersThreshold = 1;
    int allStarsPlayersThreshold = 0;
    /// The highest percentage of each rating. Above them all, a level is easy.
    int mediumDifficultyMaxPercent = 0;
    int hardDifficultyMaxPercent = 0;
    int extremeDifficultyMaxPercent = 0;

    static const DifficultyConfig& instance();

    LevelDifficulty GetDifficulty(int launchedPlayers, int allStarsPlayers) const;

    void Validate() const;

    RECORD(DifficultyConfig, (launchedPlayersThreshold, allStarsPlayersThreshold, mediumDifficultyMaxPercent,
                              hardDifficultyMaxPercent, extremeDifficultyMaxPercent))
};

}  // namespace Tandwick
