#include "Game/Scenes/Gameplay/LevelReports.h"

#include "Game/Analytics/Telemetry.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Notifications/PendingNotificationsPrompt.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/RateMeManager/RateMeManager.h"
#include "Game/Scenes/Gameplay/Tries/Try.h"
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

namespace {

/// A launch reports 1, so a completion never reports less than this.
constexpr int kLowestCompletionScore = 2;

/// Any level but today's is scored for analytics alone, by whole seconds and by whether it has its crown at all.
int AnalyticFinalScore(const LevelCompletion::Outcome& outcome, const Analytics::LevelOutcome& report) {
    if (const int todaysScore = outcome.todayLevelCurrentScore.finalScore();
        !outcome.todayLevelCurrentScore.isEmpty() && todaysScore != 0) {
        return todaysScore;
    }
    const auto seconds = static_cast<float>(report.attemptDuration);
    return LevelScoreRecord{report.starsCollected, seconds, outcome.attempts, report.crownGained}.finalScore();
}

std::string LessonId(const GameSceneSettings& settings) {
    return fmt::format("{}_{}", settings.isTutorial ? "tutorial" : "practice", settings.tutorialLevelId);
}

const char* ScreenName(const GameSceneSettings& settings) {
    if (settings.isTutorialOrPractice()) {
        return settings.isTutorial ? "Gameplay_Tutorial" : "Gameplay_Practice";
    }
    if (settings.isEvent) {
        return "Gameplay_Event";
    }
    return settings.isEventTutorial ? "Gameplay_Event_Tutorial" : "Gameplay";
}

void SendGameStartedAnalytics(Analytics& analytics, const GameSceneSettings& settings) {
    if (settings.isTutorial) {
        analytics.OnTutorialStarted(settings.tutorialLevelId + 1);
    }
    if (!settings.level.isValid() && settings.isTutorialOrPractice()) {
        analytics.OnLevelStarted(LessonId(settings), settings.analyticsLevelLaunchedFrom, settings.startReason);
    }
    if (settings.level.isValid() && !settings.shouldPlayHintTransitionFinalizer) {
        const LevelRecord::Progress& best = settings.GetLevelRecord()->any;
        analytics.OnLevelStarted(settings.level, settings.analyticsLevelLaunchedFrom, settings.startReason,
                                 best.allStarsCollected(), best.crownCollected());
    }
    analytics.OnScreenShown(ScreenName(settings));
}

void ReportLevelLaunchedToLeaderboards(const GameSceneSettings& settings) {
    if (settings.startReason != LevelStartReason::NewLevel || !settings.isTodaysTry) {
        return;
    }
    Log::Info("[LB] Reporting leaderboard score:");
    Log::Info("[LB] Launched: 1");
    Services::Get<OrvaneLeaderboards>().leaderboardTodayLevelLaunched().ReportMetric({1});
}

void MarkTodaysBoardsToResync(OrvaneLeaderboards& boards) {
    boards.leaderboardTodayLevelLaunched().service().MarkToResync();
    boards.leaderboardTodayLevelCompletedAllStars().service().MarkToResync();
    boards.leaderboardTodayLevelCompleted().service().MarkToResync();
    boards.leaderboardTodayStreak().service().MarkToResync();
    boards.leaderboardCurrentWeek().service().MarkToResync();
}

template <ILeaderboardScore TScore>
void Report(Leaderboard<TScore>& board, std::string_view label, const TScore& score) {
    if (const auto raw = TryPack(score)) {
        Log::Info("[LB] {}: {}", label, *raw);
        board.SubmitMetricRaw(*raw);
    }
}

/// The run that has just been finished.
void ReportToEventLeaderboard(const LiveEventsManager& events) {
    LeaderboardEvent& board = Services::Get<OrvaneLeaderboards>().leaderboardEvent();
    board.service().MarkToResync();
    Report(board, "Reporting event leaderboard score",
           LeaderboardEventScore::CreateFromLevelData(events.run, events.config()));
}

}  // namespace

void LevelReports::OnLevelStarted(const GameSceneSettings& settings) {
    if (Analytics* analytics = Services::TryGet<Analytics>()) {
        SendGameStartedAnalytics(*analytics, settings);
    }
    if (Telemetry* telemetry = Services::TryGet<Telemetry>(); telemetry && settings.isTutorial) {
        telemetry->OnTutorialLevelStarted();
    }
    ReportLevelLaunchedToLeaderboards(settings);
}

void LevelReports::SendGameFinishedAnalytics(const GameSceneSettings& settings, LevelFinishReason reason,
                                             const StarTally& stars, float seconds) {
    Analytics* analytics = Services::TryGet<Analytics>();
    if (!analytics) {
        return;
    }
    if (settings.level.isValid()) {
        analytics->OnLevelFinished(settings.level,
                                   OutcomeOf(Services::TryGet<DailyBonuses>(), settings, reason, stars, seconds));
    } else if (settings.isTutorialOrPractice() && settings.customLevelTemplate) {
        analytics->OnLevelFinished(LessonId(settings), settings.customLevelTemplate->metadata.originalTemplateName,
                                   reason, static_cast<int>(seconds), stars.collected());
    }
}

Analytics::LevelOutcome LevelReports::OutcomeOf(DailyBonuses* bonuses, const GameSceneSettings& settings,
                                                LevelFinishReason reason, const StarTally& stars, float seconds) {
    const LevelRecord::Progress& best = settings.GetLevelRecord()->any;
    return {.reason = reason,
            .attemptDuration = static_cast<int>(seconds),
            .starsCollected = stars.collected(),
            .levelShields = bonuses ? bonuses->ShieldsValue(settings.level.levelDate()) : 0,
            .crownModeUnlocked = best.allStarsCollected(),
            .crownGained = best.crownCollected(),
            .isDaily = settings.isTodaysTry};
}

void LevelReports::ReportLevelCompletedToLeaderboards(const GameProgress& progress, const LevelPackRegistry& registry,
                                                      DateTime now, const GameSceneSettings& settings,
                                                      const LevelScoreRecord& score, int starsTotal) {
    auto& boards = Services::Get<OrvaneLeaderboards>();
    MarkTodaysBoardsToResync(boards);
    // The boards keep to the clock: once the day has turned they belong to the next level, whatever the try counts
    // for.
    if (!settings.IsTodaysLevel(now)) {
        return;
    }
    const int launchValue = std::max(score.finalScore(), kLowestCompletionScore);
    Log::Info("Reporting completion score to LB: '{}'...", launchValue);
    Log::Info("Stars: {}, time: {}, attempts: {}, crown: {}.", score.starsCollected, score.completionTime,
              score.attempts, score.crownEarned);

    const int leagueLevel = Services::Get<ILeaguesService>().CurrentLeagueLevel();
    const auto levelScore = LeaderboardLevelScore::FromLevelScore(score, leagueLevel);
    if (score.starsCollected >= starsTotal) {
        boards.leaderboardTodayLevelCompletedAllStars().ReportMetric(levelScore);
    }
    Log::Info("[LB] Reporting leaderboard score:");
    const LevelDescription today = registry.GetTodayLevel(now);
    Report(boards.leaderboardCurrentWeek(), "Weekly", LeaderboardWeeklyScore::CreateFromProgress(progress, today));
    const auto streaks = LeaderboardStreakScore::CreateFromProgress(progress, registry, now);
    Report(boards.leaderboardTodayStreak(), "Streak", streaks);
    Report(boards.leaderboardTodayLevelCompleted(), "Level", levelScore);
    Report(boards.leaderboardTodayLevelLaunched(), "Launched", LeaderboardIntScore{launchValue});
}

void LevelReports::CommitAndReportCalendarLevel(PlayerProgress& player, const LevelPackRegistry& registry,
                                                const GameSceneSettings& settings, const WonTry& win,
                                                const LevelCompletion::CalendarOutcome& result) {
    if (result.isFirstCompletion) {
        Services::Get<RateMeManager>().OnLevelFinished();
    }
    ReportLevelCompletedToLeaderboards(player.GetProgress(), registry, win.now, settings, result.score,
                                       win.stars.total);
    player.CommitProgress();

    Analytics::LevelOutcome report =
        OutcomeOf(Services::TryGet<DailyBonuses>(), settings, LevelFinishReason::Success, win.stars, win.seconds);
    report.bonusMultiplier = result.bonusMultiplier;
    report.shieldsReceived = result.shieldsReceived;
    report.hintsReceived = result.hintsReceived;
    report.finalScore = AnalyticFinalScore(result.outcome, report);
    Services::Get<Analytics>().OnLevelFinished(settings.level, report);
    if (result.dailyStreakGrew) {
        PendingNotificationsPrompt::SetPending(NotificationsPromptType::StreakIncrease, win.now);
    }
    Services::Get<Telemetry>().OnLevelCompleted(player.GetProgress());
}

void LevelReports::CommitAndReportEventLevel(PlayerProgress& player, const LiveEventsManager& events,
                                             const std::string& levelName,
                                             const LevelCompletion::EventOutcome& outcome) {
    if (outcome.isSequencePassed) {
        if (outcome.isNewBest) {
            ReportToEventLeaderboard(events);
            player.CommitProgress();
        }
        const LevelSequenceData& run = outcome.run;
        const bool isBest = outcome.previousBestScore < run.score || outcome.previousBestScore == 0;
        Services::Get<Analytics>().EventSequenceCompleted(run.score, run.stars, run.totalTime, isBest);
    }
    EventBus::Post(OnEventLevelCompleted{outcome.isSequencePassed, levelName});
    if (outcome.isSequencePassed) {
        EventBus::Post(OnEventSequenceCompleted{levelName});
    }
}

void LevelReports::CommitAndReportTutorial(PlayerProgress& player, const GameSceneSettings& settings) {
    Services::Get<Analytics>().OnTutorialFinished();
    Services::Get<Telemetry>().OnTutorialLevelFinished(settings.tutorialLevelId + 1);
    player.CommitProgress();
}

void LevelReports::CommitAndReportPractice(PlayerProgress& player, const GameSceneSettings& settings) {
    Services::Get<Telemetry>().OnPracticeLevelFinished(settings.tutorialLevelId + 1);
    player.CommitProgress();
}

}  // namespace Tandwick
