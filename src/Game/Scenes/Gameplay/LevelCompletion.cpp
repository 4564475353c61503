#include "Game/Scenes/Gameplay/LevelCompletion.h"

#include "Game/Analytics/Telemetry.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Notifications/PendingNotificationsPrompt.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/RateMeManager/RateMeManager.h"
#include "Game/Scenes/Gameplay/LevelReports.h"
#include "Game/Tutorial/TutorialLevels.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

namespace {

OrvaneController& Player() {
    return Services::Get<OrvaneController>();
}

CompletedTry TryOf(const StarTally& stars, float seconds) {
    return {.newStarsCollected = stars.collected(),
            .newStarsTotal = stars.total,
            .collectedStarsThisTry = stars.collectedThisTry,
            .completionTime = seconds,
            .crownEarnedThisTry = stars.crownEarned()};
}

LevelCompletion::Outcome CompareWith(const LevelRecord& record, const StarTally& stars) {
    return {.improvedResult = record.any.completed && record.any.starsCollected < stars.collected(),
            .attempts = record.attemptsBeforeTenStarsOneTry};
}

/// Any other level is scored for analytics alone, by whole seconds and by whether it has its crown at all.
int GetFinalAnalyticFinalScore(const LevelCompletion::Outcome& outcome, const Analytics::LevelOutcome& report) {
    if (const int todaysScore = outcome.todayLevelCurrentScore.finalScore();
        !outcome.todayLevelCurrentScore.isEmpty() && todaysScore != 0) {
        return todaysScore;
    }
    const auto seconds = static_cast<float>(report.attemptDuration);
    return LevelScoreRecord{report.starsCollected, seconds, outcome.attempts, report.crownGained}.finalScore();
}

/// Keeps a finished run if it is the best so far.
void RecordEventRun(LiveEventsManager& events, const LevelCompletion::EventOutcome& outcome) {
    const LevelSequenceData result{.score = outcome.totalPoints,
                                   .stars = events.run.GetLevelSequenceCollectedStars(),
                                   .totalTime = events.run.GetLevelSequenceTimeSpend(),
                                   .IsNew = true};
    const bool isBetter = outcome.previousBestScore < result.score;
    if (auto& event = Player().GetProgress().eventData.current; event && isBetter) {
        event->bestLevelSequenceResult = result;
        events.mission.TryProcessMissionStart();
        events.ShouldShowLeaderboardAnnounce();
        LevelReports::ReportToEventLeaderboard();
        Player().CommitProgress();
    }
    Services::Get<Analytics>().EventSequenceCompleted(result.score, result.stars, result.totalTime,
                                                      isBetter || outcome.previousBestScore == 0);
}

}  // namespace

LevelCompletion::EventOutcome LevelCompletion::RecordEventLevel(const std::string& levelName, const StarTally& stars,
                                                                float seconds) {
    LiveEventsManager& events = Services::Get<LiveEventsManager>();
    events.run.AddLevelPassResult(levelName, stars.collectedThisTry, seconds);
    const auto& event = Player().GetProgress().eventData.current;
    const EventOutcome outcome{.isSequencePassed = events.run.isAllLevelSequencePassed(),
                               .totalPoints = events.run.GetTotalPoints(),
                               .previousBestScore = event ? event->bestLevelSequenceResult.score : 0};
    if (outcome.isSequencePassed) {
        RecordEventRun(events, outcome);
    }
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
    completed = std::max(completed, number);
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
    const Outcome outcome = CompareWith(record, stars);
    record.OnLevelCompleted(TryOf(stars, seconds));
    Player().CommitProgress();
    return outcome;
}

LevelCompletion::Outcome LevelCompletion::RecordCalendarLevel(GameProgress& progress, DailyBonuses& bonuses,
                                                              const GameSceneSettings& settings, const StarTally& stars,
                                                              float seconds) {
    const DateTime day = settings.level.levelDate();
    const LevelRecord& record = progress.GetLevelProgress(day);
    const int shieldsBefore = progress.GetShieldsCurrent();
    const int hintsBefore = progress.GetHintsCurrent();
    const int streakBefore = GetWinSteakCurrentDaily(progress).days;
    Outcome outcome = CompareWith(record, stars);
    if (!record.any.completed) {
        Services::Get<RateMeManager>().OnLevelFinished();
    }

    CompletedTry result = TryOf(stars, seconds);
    result.isDaily = settings.isTodaysTry;
    result.bonusMultiplier = bonuses.StarsMultiplier(day);
    progress.OnLevelCompleted(day, result, bonuses.ShieldsValue(day), bonuses.HintsValue(day));

    const LevelScoreRecord score{stars.collected(), seconds, record.attemptsBeforeTenStarsOneTry, stars.crownEarned()};
    if (result.isDaily) {
        const bool wasBetterBefore = record.daily.completed && record.bestScore.finalScore() > score.finalScore();
        outcome.todayLevelCurrentScore = score;
        outcome.todayLevelBestScore = wasBetterBefore ? record.bestScore : score;
    }
    LevelReports::ReportLevelCompletedToLeaderboards(settings, score, stars.total);
    Player().CommitProgress();

    Analytics::LevelOutcome report = LevelReports::OutcomeOf(settings, LevelFinishReason::Success, stars, seconds);
    report.bonusMultiplier = result.bonusMultiplier;
    report.shieldsReceived = progress.GetShieldsCurrent() - shieldsBefore;
    // Only the first daily win of a day grants its bonus.
    report.hintsReceived = progress.GetHintsCurrent() - hintsBefore;
    report.finalScore = GetFinalAnalyticFinalScore(outcome, report);
    Services::Get<Analytics>().OnLevelFinished(settings.level, report);
    if (GetWinSteakCurrentDaily(progress).days > streakBefore) {
        PendingNotificationsPrompt::SetPending(NotificationsPromptType::StreakIncrease);
    }
    Services::Get<Telemetry>().OnLevelCompleted();
    return outcome;
}

}  // namespace Tandwick
