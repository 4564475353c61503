#pragma once

#include <string>

#include "Engine/Calendar/DateTime.h"
#include "Game/GameProgress/Events/EventData.h"
#include "Game/GameProgress/LevelScoreRecord.h"
#include "Game/Play/StarTally.h"

namespace Tandwick {

class DailyBonuses;
class GameProgress;
class LevelPackRegistry;
class LiveEventsManager;

/// Posted when an event level is passed.
struct OnEventLevelCompleted {
    bool isLastInSequence = false;
    std::string levelId;
};

/// Posted after that, when it was the last of the run.
struct OnEventSequenceCompleted {
    std::string levelId;
};

/// Turns a won try into lasting progress. Each record is handed back for its caller to commit and report.
namespace LevelCompletion {

/// The calendar level that a try played.
struct PlayedLevel {
    DateTime day;
    /// The try started on the level's own day, so it counts as that day's, with its daily record, streak and
    /// bonuses, even when it is won after the day has turned.
    bool isTodaysTry = false;
};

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
    /// The finished run, when `isSequencePassed`.
    LevelSequenceData run{};
    /// The run beat the best one kept, and took its place.
    bool isNewBest = false;
};

/// What a won try of a calendar level changed, and what is to be told of it.
struct CalendarOutcome {
    Outcome outcome;
    /// The level had never been passed, so the rate-me prompt counts it.
    bool isFirstCompletion = false;
    /// For the leaderboards.
    LevelScoreRecord score{};
    // For analytics.
    int bonusMultiplier = 1;
    int shieldsReceived = 0;
    int hintsReceived = 0;
    /// The daily streak grew, so the notifications prompt is due.
    bool dailyStreakGrew = false;
};

/// Adds the level to the run of `events`; a finished run that beats the best one is kept in `progress`, with the next
/// mission and the leaderboard's badge that it brings. The caller commits.
EventOutcome RecordEventLevel(GameProgress& progress, LiveEventsManager& events, DateTime now,
                              const std::string& levelName, const StarTally& stars, float seconds);
/// `levelsCount` is how many tutorial levels there are: passing the last marks them all as done.
void RecordTutorial(GameProgress& progress, int levelsCount, int lesson);
Outcome RecordPractice(GameProgress& progress, int lesson, const StarTally& stars, float seconds);
/// Records the try in `progress` with the bonuses of its day, the streaks as they stand at the time `now`. It
/// commits and reports nothing.
CalendarOutcome RecordCalendarLevel(GameProgress& progress, DailyBonuses& bonuses, const LevelPackRegistry& registry,
                                    DateTime now, PlayedLevel level, const StarTally& stars, float seconds);

}  // namespace LevelCompletion

}  // namespace Tandwick
