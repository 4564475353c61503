#pragma once

#include "Game/GameProgress/LevelScoreRecord.h"
#include "Game/Scenes/Gameplay/StarTally.h"

namespace Tandwick {

struct GameSceneSettings;

/// Turns a won try into lasting progress, commits it and reports it.
namespace LevelCompletion {

/// How the try compares with those before it.
struct Outcome {
    /// The level had been passed before, with fewer stars.
    bool improvedResult = false;
    /// As they stood when the try was won.
    int attempts = 0;
    /// Both are empty for any level but today's.
    LevelScoreRecord todayLevelCurrentScore{};
    LevelScoreRecord todayLevelBestScore{};
};

void RecordTutorial(const GameSceneSettings& settings);
Outcome RecordPractice(const GameSceneSettings& settings, const StarTally& stars, float seconds);
Outcome RecordCalendarLevel(const GameSceneSettings& settings, const StarTally& stars, float seconds);

}  // namespace LevelCompletion

}  // namespace Tandwick
