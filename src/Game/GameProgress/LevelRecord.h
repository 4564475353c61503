#pragma once

#include <vector>

#include "Engine/Data/Fields.h"
#include "Game/GameProgress/LevelScoreRecord.h"

namespace Tandwick {

/// How a try that reached the mascot went.
struct CompletedTry {
    /// Those of this try and those kept from earlier ones.
    int newStarsCollected = 0;
    int newStarsTotal = 0;
    /// It was played on the level's own day.
    bool isDaily = false;
    int bonusMultiplier = 1;
    int collectedStarsThisTry = 0;
    float completionTime = 0.0f;
    bool crownEarnedThisTry = false;
};

/// All that a player has done on one level.
struct LevelRecord {
    /// The best result of a number of plays.
    struct Progress {
        bool completed = false;
        int starsTotal = 0;
        int starsCollected = 0;
        int maxStarsCollectedOneTry = 0;

        /// From 0 to 1.
        float starsCollectedPercentage() const;
        bool allStarsCollected() const { return completed && starsTotal > 0 && starsCollected >= starsTotal; }
        bool crownCollected() const { return completed && starsTotal > 0 && maxStarsCollectedOneTry >= starsTotal; }

        void OnLevelCompleted(const CompletedTry& result);
        void Merge(const Progress& other);
        void Reset() { *this = {}; }

        bool operator==(const Progress&) const = default;

        void WriteJson(JsonWriter& json) const;

        RECORD(Progress, (completed, starsTotal, starsCollected, maxStarsCollectedOneTry))
    };

    /// Over the plays of any day, and over those of the level's own day.
    Progress any;
    Progress daily;
    /// These stars stay collected in later tries.
    std::vector<int> starsCollectedIds;
    LevelScoreRecord bestScore;

    int attemptsTotal = 0;
    int attemptsBeforeTenStars = 0;
    int attemptsBeforeTenStarsOneTry = 0;
    /// From the day's multiplier, or in place of shields that did not fit.
    int bonusStars = 0;
    int successfulAttempts = 0;
    int shieldsAcquired = 0;
    int hintsAcquired = 0;

    bool hintUsed = false;
    bool hintUsedForFree = false;
    bool streakRestoredDaily = false;
    bool streakRestoredMedal = false;

    bool dailyIsBest() const;
    bool consideredAsDailyStreak() const { return daily.completed || streakRestoredDaily; }
    bool consideredAsMedalStreak() const { return daily.allStarsCollected() || streakRestoredMedal; }

    void OnLevelStarted();
    /// For practice levels. A calendar level goes through GameProgress, which adds the day's bonuses.
    void OnLevelCompleted(const CompletedTry& result);
    void OnLevelCompletedDebug(int newStarsCollected, int newStarsTotal, bool isDaily, int bonusMultiplier);
    void Merge(const LevelRecord& other);
    void Reset() { *this = {}; }

    bool operator==(const LevelRecord&) const = default;

    void WriteJson(JsonWriter& json) const;

    RECORD(LevelRecord, (any, daily, starsCollectedIds, bestScore, attemptsTotal, attemptsBeforeTenStars,
                         attemptsBeforeTenStarsOneTry, bonusStars, successfulAttempts, shieldsAcquired, hintsAcquired,
                         hintUsed, hintUsedForFree, streakRestoredDaily, streakRestoredMedal))
};

}  // namespace Tandwick
