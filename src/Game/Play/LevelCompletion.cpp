/*
 * Writes a won try into the player's progress, with one function each for event, tutorial,
 * practice and calendar levels. Whatever describes the earlier standing, such as the best score,
 * the stars or the streak, is read before the progress is changed, and the outcome is built from
 * the two sides. Moving a read past its write would make the comparisons see the new result as the
 * old one.
 */
#include "Game/Play/LevelCompletion.h"

#include <algorithm>

#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"

namespace Tandwick {

namespace {

// The stars collected include those of earlier tries, but the crown needs all of them in one. With
// 10 in total, 6 before and 4 now, newStarsCollected is 10 and the crown is not earned.
CompletedTry TryOf(const StarTally& stars, float seconds) {
    return {.newStarsCollected = stars.collected(),
            .newStarsTotal = stars.total,
            .collectedStarsThisTry = stars.collectedThisTry,
            .completionTime = seconds,
            .crownEarnedThisTry = stars.crownEarned()};
}

// Must run before the try is recorded. A first pass is not an improvement, however many stars it
// brings.
LevelCompletion::Outcome CompareWith(const LevelRecord& record, const StarTally& stars) {
    return {.improvedResult = record.any.completed && record.any.starsCollected < stars.collected(),
            .attempts = record.attemptsBeforeTenStarsOneTry};
}

/// Keeps a finished run if it is the best so far.
void RecordEventRun(GameProgress& progress, LiveEventsManager& events, DateTime now,
                    LevelCompletion::EventOutcome& outcome) {
    outcome.run = {.score = outcome.totalPoints,
                   .stars = events.run.GetLevelSequenceCollectedStars(),
                   .totalTime = events.run.GetLevelSequenceTimeSpend(),
                   .IsNew = true};
    // A tie keeps the older run. The finished run is handed back in the outcome either way.
    const bool isBetter = outcome.previousBestScore < outcome.run.score;
    if (auto& event = progress.eventData.current; event && isBetter) {
        // The new best is put in place first, so the two calls below receive event data that
        // already holds it.
        event->bestLevelSequenceResult = outcome.run;
        // Both are stored with the run.
        (void)events.mission.TryProcessMissionStart(progress.eventData, now);
        (void)events.AnnounceLeaderboard(progress.eventData);
        outcome.isNewBest = true;
    }
}

}  // namespace

LevelCompletion::EventOutcome LevelCompletion::RecordEventLevel(GameProgress& progress, LiveEventsManager& events,
                                                                DateTime now, const std::string& levelName,
                                                                const StarTally& stars, float seconds) {
    // The level is added first, so that the check for a finished run and the total points take it
    // into account.
    events.run.AddLevelPassResult(levelName, stars.collectedThisTry, seconds);
    const auto& event = progress.eventData.current;
    // previousBestScore is copied before RecordEventRun can replace the best run, and is 0 when
    // there is no current event.
    EventOutcome outcome{.isSequencePassed = events.run.isAllLevelSequencePassed(),
                         .totalPoints = events.run.GetTotalPoints(),
                         .previousBestScore = event ? event->bestLevelSequenceResult.score : 0};
    if (outcome.isSequencePassed) {
        RecordEventRun(progress, events, now, outcome);
    }
    return outcome;
}

void LevelCompletion::RecordTutorial(GameProgress& progress, int levelsCount, int lesson) {
    int& completed = progress.tutorialLevelsCompleted;
    // Lessons count from 0, so passing lesson 2 makes 3 completed, and replaying lesson 0
    // afterwards leaves it at 3. With 5 levels, lesson 4 makes 5 and is turned into the mark for
    // all done.
    completed = std::max(completed, lesson + 1);
    if (completed >= levelsCount) {
        completed = GameProgress::kAllLevelsCompleted;
    }
}

LevelCompletion::Outcome LevelCompletion::RecordPractice(GameProgress& progress, int lesson, const StarTally& stars,
                                                         float seconds) {
    int& completed = progress.practiceLevelsCompleted;
    completed = std::max(completed, lesson + 1);
    LevelRecord& record = progress.GetPracticeLevelProgress(lesson);
    // Compared before OnLevelCompleted updates this same record, or the try would be measured
    // against itself.
    const Outcome outcome = CompareWith(record, stars);
    record.OnLevelCompleted(TryOf(stars, seconds));
    return outcome;
}

LevelCompletion::CalendarOutcome LevelCompletion::RecordCalendarLevel(GameProgress& progress, DailyBonuses& bonuses,
                                                                      const LevelPackRegistry& registry, DateTime now,
                                                                      PlayedLevel level, const StarTally& stars,
                                                                      float seconds) {
    const DateTime day = level.day;
    const LevelRecord& record = progress.GetLevelProgress(day);
    // The counts on both sides of OnLevelCompleted give what the player really received, which can
    // be less than the day's bonus value.
    const int shieldsBefore = progress.GetShieldsCurrent();
    const int hintsBefore = progress.GetHintsCurrent();
    const int streakBefore = GetWinStreakCurrentDaily(progress, registry, now).days;
    // Both the comparison and isFirstCompletion need the record as it was before the win.
    CalendarOutcome result{.outcome = CompareWith(record, stars), .isFirstCompletion = !record.any.completed};

    CompletedTry completed = TryOf(stars, seconds);
    completed.isDaily = level.isTodaysTry;
    completed.bonusMultiplier = bonuses.StarsMultiplier(day);
    // The bonuses belong to the level's day, while the streaks are judged at the present time.
    progress.OnLevelCompleted(day, completed, registry, now, bonuses.ShieldsValue(day), bonuses.HintsValue(day));

    result.score = {stars.collected(), seconds, record.attemptsBeforeTenStarsOneTry, stars.crownEarned()};
    if (completed.isDaily) {
        // An earlier best of 900 stays the best against a new 700. On a tie the new score is
        // reported as the best.
        const bool wasBetterBefore =
            record.daily.completed && record.bestScore.finalScore() > result.score.finalScore();
        result.outcome.todayLevelCurrentScore = result.score;
        result.outcome.todayLevelBestScore = wasBetterBefore ? record.bestScore : result.score;
    }
    result.bonusMultiplier = completed.bonusMultiplier;
    result.shieldsReceived = progress.GetShieldsCurrent() - shieldsBefore;
    // Only the first daily win of a day grants its bonus.
    result.hintsReceived = progress.GetHintsCurrent() - hintsBefore;
    result.dailyStreakGrew = GetWinStreakCurrentDaily(progress, registry, now).days > streakBefore;
    return result;
}

}  // namespace Tandwick
