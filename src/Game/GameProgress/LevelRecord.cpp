/*
 * Keeps a player's best results on a level as tries start and finish, and combines two copies of
 * them. Each start counts an attempt; each completion updates `any`, and also `daily` on the
 * level's own day, before the counters and the best score. Starts are expected first, but a
 * completion without one still leaves consistent counters. Merging mostly takes the higher number
 * or either flag, as sums would count shared plays twice.
 */
#include "Game/GameProgress/LevelRecord.h"

#include "Game/GameProgress/Merging.h"

namespace Tandwick {
namespace {

using Merging::RaiseTo;

// A level without a star total yields 0 instead of a division by zero.
float Ratio(int stars, int total) {
    return total > 0 ? static_cast<float>(stars) / static_cast<float>(total) : 0.0f;
}

}  // namespace

float LevelRecord::Progress::starsCollectedPercentage() const {
    return Ratio(starsCollected, starsTotal);
}

void LevelRecord::Progress::OnLevelCompleted(const CompletedTry& result) {
    completed = true;
    if (result.newStarsTotal <= 0) {
        return;
    }
    RaiseTo(maxStarsCollectedOneTry, result.collectedStarsThisTry);
    // Shares are compared, not counts, because the total may differ between plays: 9 of 12 (0.75)
    // does not replace 8 of 10 (0.8). An equal share takes the newer numbers.
    if (Ratio(result.newStarsCollected, result.newStarsTotal) >= starsCollectedPercentage()) {
        starsTotal = result.newStarsTotal;
        starsCollected = result.newStarsCollected;
    }
}

void LevelRecord::Progress::Merge(const Progress& other) {
    completed |= other.completed;
    RaiseTo(starsTotal, other.starsTotal);
    // Reads `completed` after it was combined, so stars count only if at least one copy finished
    // the level.
    starsCollected = completed ? std::max(starsCollected, other.starsCollected) : 0;
    maxStarsCollectedOneTry = completed ? std::max(maxStarsCollectedOneTry, other.maxStarsCollectedOneTry) : 0;
}

void LevelRecord::Progress::WriteJson(JsonWriter& json) const {
    StoredForm::Write(json, *this);
}

bool LevelRecord::dailyIsBest() const {
    return daily.completed && daily.starsCollectedPercentage() >= any.starsCollectedPercentage();
}

// Each goal is tested before the play, so its counter includes the play that reaches it and then
// stops. With all stars gathered by the third play and the crown won in the fifth, the counters
// end at 3 and 5.
void LevelRecord::OnLevelStarted() {
    ++attemptsTotal;
    if (!any.allStarsCollected() && !daily.allStarsCollected()) {
        ++attemptsBeforeTenStars;
    }
    if (!any.crownCollected() && !daily.crownCollected()) {
        ++attemptsBeforeTenStarsOneTry;
    }
}

void LevelRecord::OnLevelCompleted(const CompletedTry& result) {
    if (result.isDaily) {
        daily.OnLevelCompleted(result);
        // The bonus is what the multiplier adds beyond the stars themselves: 8 stars at a
        // multiplier of 2 give 8, at 1 none. It is raised, not added, so replays do not pile it
        // up.
        RaiseTo(bonusStars, result.newStarsCollected * (result.bonusMultiplier - 1));
    }
    any.OnLevelCompleted(result);

    ++successfulAttempts;
    // These raises keep the counters in order even when no start was counted: on an empty record
    // all three become 1. They must precede the score, which reads the last of them.
    RaiseTo(attemptsTotal, successfulAttempts);
    RaiseTo(attemptsBeforeTenStars, 1);
    RaiseTo(attemptsBeforeTenStarsOneTry, attemptsBeforeTenStars);

    const LevelScoreRecord score{.starsCollected = result.newStarsCollected,
                                 .completionTime = result.completionTime,
                                 .attempts = attemptsBeforeTenStarsOneTry,
                                 .crownEarned = result.crownEarnedThisTry};
    // Only a strictly higher score replaces the best, so the earlier of two equal tries stays.
    if (score.finalScore() > bestScore.finalScore()) {
        bestScore = score;
    }
}

// Poses as a single 30-second try that found all the given stars. On an empty record 10 stars
// score 5000 for stars, 3000 for time and 5000 for the crown at the first attempt, 13000 in all.
void LevelRecord::OnLevelCompletedDebug(int newStarsCollected, int newStarsTotal, bool isDaily, int bonusMultiplier) {
    constexpr float kSeconds = 30.0f;
    constexpr int kStarsForCrown = 10;
    OnLevelCompleted({.newStarsCollected = newStarsCollected,
                      .newStarsTotal = newStarsTotal,
                      .isDaily = isDaily,
                      .bonusMultiplier = bonusMultiplier,
                      .collectedStarsThisTry = newStarsCollected,
                      .completionTime = kSeconds,
                      .crownEarnedThisTry = newStarsCollected >= kStarsForCrown});
}

void LevelRecord::Merge(const LevelRecord& other) {
    any.Merge(other.any);
    daily.Merge(other.daily);

    RaiseTo(attemptsTotal, other.attemptsTotal);
    RaiseTo(successfulAttempts, other.successfulAttempts);
    RaiseTo(attemptsBeforeTenStars, other.attemptsBeforeTenStars);
    // Uses the count raised just above, so the one-try counter cannot end below it: 3 and 3 here
    // with 5 and 0 there give 5 and 5.
    RaiseTo(attemptsBeforeTenStarsOneTry, std::max(other.attemptsBeforeTenStarsOneTry, attemptsBeforeTenStars));
    RaiseTo(bonusStars, other.bonusStars);
    RaiseTo(shieldsAcquired, other.shieldsAcquired);
    RaiseTo(hintsAcquired, other.hintsAcquired);

    streakRestoredDaily |= other.streakRestoredDaily;
    streakRestoredMedal |= other.streakRestoredMedal;
    hintUsed |= other.hintUsed;
    hintUsedForFree |= other.hintUsedForFree;

    if (other.bestScore.finalScore() >= bestScore.finalScore()) {
        bestScore = other.bestScore;
    }
}

void LevelRecord::WriteJson(JsonWriter& json) const {
    StoredForm::Write(json, *this,
                      {{"dailyIsBest", dailyIsBest()},
                       {"consideredAsDailyStreak", consideredAsDailyStreak()},
                       {"consideredAsMedalStreak", consideredAsMedalStreak()}});
}

}  // namespace Tandwick
