#pragma once

#include <string>

#include "Game/GameProgress/LevelScoreRecord.h"
#include "Game/Scenes/Gameplay/StarTally.h"

namespace Tandwick {

class DailyBonuses;
class GameProgress;
struct GameSceneSettings;

/// Posted when an event level is passed.
struct OnEventLevelCompleted {
    bool isLastInSequence = false;
    std::string levelId;
};

/// Posted after that, when it was the last of the run.
struct OnEventSequenceCompleted {
    std::string levelId;
};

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

/// How an event's run stands after one of its levels.
struct EventOutcome {
    bool isSequencePassed = false;
    int totalPoints = 0;
    int previousBestScore = 0;
};

EventOutcome RecordEventLevel(const std::string& levelName, const StarTally& stars, float seconds);
void RecordTutorial(const GameSceneSettings& settings);
Outcome RecordPractice(const GameSceneSettings& settings, const StarTally& stars, float seconds);
/// Records the try in `progress`, which is the present player's, with the bonuses of its day.
Outcome RecordCalendarLevel(GameProgress& progress, DailyBonuses& bonuses, const GameSceneSettings& settings,
                            const StarTally& stars, float seconds);

}  // namespace LevelCompletion

}  // namespace Tandwick
