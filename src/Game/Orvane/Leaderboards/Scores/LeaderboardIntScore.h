#pragma once

#include "Engine/Data/Fields.h"

namespace Tandwick {

/// A score that is its own raw value.
struct LeaderboardIntScore {
    int scoreValue = 0;

    bool isEmpty() const { return scoreValue <= 0; }
    int leaderboardRawScore() const { return scoreValue; }
    int humanReadableScore() const { return scoreValue; }

    RECORD(LeaderboardIntScore, (scoreValue))
};

/// The number of a quest's collectibles that the player has gathered.
using LeaderboardQuestScore = LeaderboardIntScore;

}  // namespace Tandwick
