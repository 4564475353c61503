/*
 * Writes a won try into the player's progress and returns how it compares with what was there
 * before. Every comparison is taken before the new result is stored, and that order must be kept.
 * Tutorial and practice wins are committed at once, an event run only when it beats the event's
 * best. A calendar win only changes the progress it is given, and its outcome carries what the
 * reports need afterwards.
 */
#include "Game/Scenes/Gameplay/LevelCompletion.h"

#include "Game/Analytics/Telemetry.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Gameplay/LevelReports.h"
#include "Game/Tutorial/TutorialLevels.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

namespace {

OrvaneController& Player() {
    return Services::Get<OrvaneController>();
}

// Leaves the daily flag and the bonus multiplier at their defaults; RecordCalendarLevel fills them
// in.
CompletedTry TryOf(const StarTally& stars, float seconds) {
    return {.newStarsCollected = stars.collected(),
            .newStarsTotal = stars.total,
            .collectedStarsThisTry = stars.collectedThisTry,
            .completionTime = seconds,
            .crownEarnedThisTry = stars.crownEarned()};
}

// Has to run before the try is stored in the record. Going from 6 stars to 8 is an improvement; 8
// after 8 is not, and neither is a first completion, whatever its stars.
LevelCompletion::Outcome CompareWith(const LevelRecord& record, const StarTally& stars) {
    return {.improvedResult = record.any.completed && record.any.starsCollected < stars.collected(),
            .attempts = record.attemptsBeforeTenStarsOneTry};
}

/// Keeps a finished run if it is the best so far.
void RecordEventRun(LiveEventsManager& events, const LevelCompletion::EventOutcome& outcome) {
    const LevelSequenceData result{.score = outcome.totalPoints,
                                   .stars = events.run.GetLevelSequenceCollectedStars(),
                                   .totalTime = events.run.GetLevelSequenceTimeSpend(),
                                   .IsNew = true};
    // Strictly better, so a run that only equals the best leaves the stored result alone.
    const bool isBetter = outcome.previousBestScore < result.score;
    if (auto& event = Player().GetProgress().eventData.current; event && isBetter) {
        // Stored ahead of the calls below, and committed only after them.
        event->bestLevelSequenceResult = result;
        events.mission.TryProcessMissionStart();
        events.ShouldShowLeaderboardAnnounce();
        LevelReports::ReportToEventLeaderboard();
        Player().CommitProgress();
    }
    // The second test covers a run with nothing to beat: a score of 0 against a best of 0 is not
    // better, yet it is reported as the best.
    Services::Get<Analytics>().EventSequenceCompleted(result.score, result.stars, result.totalTime,
                                                      isBetter || outcome.previousBestScore == 0);
}

}  // namespace

LevelCompletion::EventOutcome LevelCompletion::RecordEventLevel(const std::string& levelName, const StarTally& stars,
                                                                float seconds) {
    LiveEventsManager& events = Services::Get<LiveEventsManager>();
    // Added first, so that the passed check and the total points below already include this level.
    events.run.AddLevelPassResult(levelName, stars.collectedThisTry, seconds);
    const auto& event = Player().GetProgress().eventData.current;
    // The previous best is copied out here because RecordEventRun may overwrite it. Callers thus
    // still get the score that stood before this run, or 0 when there is no current event.
    const EventOutcome outcome{.isSequencePassed = events.run.isAllLevelSequencePassed(),
                               .totalPoints = events.run.GetTotalPoints(),
                               .previousBestScore = event ? event->bestLevelSequenceResult.score : 0};
    if (outcome.isSequencePassed) {
        RecordEventRun(events, outcome);
    }
    // The level's event goes out before the sequence's, and both after the run has been recorded.
    EventBus::Post(OnEventLevelCompleted{outcome.isSequencePassed, levelName});
    if (outcome.isSequencePassed) {
        EventBus::Post(OnEventSequenceCompleted{levelName});
    }
    return outcome;
}

void LevelCompletion::RecordTutorial(const GameSceneSettings& settings) {
    const int number = settings.tutorialLevelId + 1;
    Services::Get<Analytics>().OnTutorialFinished();
    Services::Get<Telemetry>().OnTutorialLevelFinished(number);

    int& completed = Player().GetProgress().tutorialLevelsCompleted;
    // Winning an earlier lesson again never lowers the count: with 5 completed, id 2 gives 3 and
    // the count stays at 5.
    completed = std::max(completed, number);
    // With 6 lessons, winning id 5 makes the count 6, which is then replaced by the marker for a
    // finished tutorial.
    if (completed >= Services::Get<TutorialLevels>().LevelsCount()) {
        completed = GameProgress::kAllLevelsCompleted;
    }
    Player().CommitProgress();
}

LevelCompletion::Outcome LevelCompletion::RecordPractice(const GameSceneSettings& settings, const StarTally& stars,
                                                         float seconds) {
    const int number = settings.tutorialLevelId + 1;
    Services::Get<Telemetry>().OnPracticeLevelFinished(number);

    int& completed = Player().GetProgress().practiceLevelsCompleted;
    completed = std::max(completed, number);
    LevelRecord& record = *settings.GetLevelRecord();
    // Taken before OnLevelCompleted, which puts this try into the same record.
    const Outcome outcome = CompareWith(record, stars);
    record.OnLevelCompleted(TryOf(stars, seconds));
    Player().CommitProgress();
    return outcome;
}

// Takes the balances and the streak before and after the try is recorded, and returns the
// differences. Both streak readings use the same `now`, so a day that turns in between cannot look
// like growth. The caller has to commit `progress`.
LevelCompletion::CalendarOutcome LevelCompletion::RecordCalendarLevel(GameProgress& progress, DailyBonuses& bonuses,
                                                                      const LevelPackRegistry& registry, DateTime now,
                                                                      const GameSceneSettings& settings,
                                                                      const StarTally& stars, float seconds) {
    const DateTime day = settings.level.levelDate();
    const LevelRecord& record = progress.GetLevelProgress(day);
    const int shieldsBefore = progress.GetShieldsCurrent();
    const int hintsBefore = progress.GetHintsCurrent();
    const int streakBefore = GetWinSteakCurrentDaily(progress, registry, now).days;
    // Both values describe the record as it was before this win, so they are read ahead of
    // OnLevelCompleted.
    CalendarOutcome result{.outcome = CompareWith(record, stars), .isFirstCompletion = !record.any.completed};

    CompletedTry completed = TryOf(stars, seconds);
    completed.isDaily = settings.isTodaysTry;
    completed.bonusMultiplier = bonuses.StarsMultiplier(day);
    progress.OnLevelCompleted(day, completed, bonuses.ShieldsValue(day), bonuses.HintsValue(day));

    result.score = {stars.collected(), seconds, record.attemptsBeforeTenStarsOneTry, stars.crownEarned()};
    if (completed.isDaily) {
        // With a best of 80 and 70 now, 80 is returned as the best; on a tie this try's own score
        // is used.
        const bool wasBetterBefore =
            record.daily.completed && record.bestScore.finalScore() > result.score.finalScore();
        result.outcome.todayLevelCurrentScore = result.score;
        result.outcome.todayLevelBestScore = wasBetterBefore ? record.bestScore : result.score;
    }
    result.bonusMultiplier = completed.bonusMultiplier;
    // Measured from the balance, so it gives what the player really gained: 3 before and 4 after
    // makes 1.
    result.shieldsReceived = progress.GetShieldsCurrent() - shieldsBefore;
    // Only the first daily win of a day grants its bonus.
    result.hintsReceived = progress.GetHintsCurrent() - hintsBefore;
    result.dailyStreakGrew = GetWinSteakCurrentDaily(progress, registry, now).days > streakBefore;
    return result;
}

}  // namespace Tandwick
