/*
 * Sends the start and the end of a level to analytics, telemetry and the leaderboards, and commits
 * the player's progress after a win. Results are not worked out here: the CommitAndReport methods
 * expect the win to be in the progress already, because the boards' scores are built from it. A
 * calendar win passes one moment, the win's own, through all its steps, so they agree on the day.
 * Leaderboards have stricter conditions than analytics, so a try may reach one and not the other.
 */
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

namespace Tandwick {

namespace {

/// A launch reports 1, so a completion never reports less than this.
constexpr int kLowestCompletionScore = 2;

/// Any level but today's is scored for analytics alone, by whole seconds and by whether it has its crown at all.
int AnalyticFinalScore(const LevelCompletion::Outcome& outcome, const Analytics::LevelOutcome& report) {
    // The score is worked out before the emptiness test, but used only if the record is filled and
    // the score isn't 0. Otherwise the code below makes a score from the report.
    if (const int todaysScore = outcome.todayLevelCurrentScore.finalScore();
        !outcome.todayLevelCurrentScore.isEmpty() && todaysScore != 0) {
        return todaysScore;
    }
    // The duration has already lost its fraction: a try of 42.9 seconds is scored as 42.
    const auto seconds = static_cast<float>(report.attemptDuration);
    return LevelScoreRecord{report.starsCollected, seconds, outcome.attempts, report.crownGained}.finalScore();
}

// Keeps the id counted from 0, so the third practice level is "practice_2", while the telemetry
// calls add 1. Anything that isn't a tutorial is named practice, so callers check for a lesson
// first.
std::string LessonId(const GameSceneSettings& settings) {
    return fmt::format("{}_{}", settings.isTutorial ? "tutorial" : "practice", settings.tutorialLevelId);
}

const char* ScreenName(const GameSceneSettings& settings) {
    if (settings.isTutorialOrPractice()) {
        return settings.isTutorial ? "Gameplay_Tutorial" : "Gameplay_Practice";
    }
    // Tested before the event tutorial flag, so settings with both flags set would be named as an
    // event level.
    if (settings.isEvent) {
        return "Gameplay_Event";
    }
    return settings.isEventTutorial ? "Gameplay_Event_Tutorial" : "Gameplay";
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
    // A score that cannot be packed is dropped without a log line or a submission.
    if (const auto raw = TryPack(score)) {
        Log::Info("[LB] {}: {}", label, *raw);
        board.SubmitMetricRaw(*raw);
    }
}

}  // namespace

void LevelReports::OnLevelStarted(const GameSceneSettings& settings) const {
    SendGameStartedAnalytics(settings);
    if (settings.isTutorial) {
        m_telemetry.OnTutorialLevelStarted();
    }
    ReportLevelLaunchedToLeaderboards(settings);
}

void LevelReports::SendGameStartedAnalytics(const GameSceneSettings& settings) const {
    if (settings.isTutorial) {
        m_analytics.OnTutorialStarted(settings.tutorialLevelId + 1);
    }
    // Lessons without a calendar level have no record to read, so they are reported under a
    // made-up id alone.
    if (!settings.level.isValid() && settings.isTutorialOrPractice()) {
        m_analytics.OnLevelStarted(LessonId(settings), settings.analyticsLevelLaunchedFrom, settings.startReason);
    }
    // The scene that ends a hint transition is not a new start and isn't counted as one, though
    // its screen is still reported below. The valid level also has to be established before its
    // record is dereferenced.
    if (settings.level.isValid() && !settings.shouldPlayHintTransitionFinalizer) {
        const LevelRecord::Progress& best = settings.GetLevelRecord()->any;
        m_analytics.OnLevelStarted(settings.level, settings.analyticsLevelLaunchedFrom, settings.startReason,
                                   best.allStarsCollected(), best.crownCollected());
    }
    m_analytics.OnScreenShown(ScreenName(settings));
}

void LevelReports::ReportLevelLaunchedToLeaderboards(const GameSceneSettings& settings) const {
    // Only the first launch of today's level counts: a retry has another start reason and reports
    // nothing.
    if (settings.startReason != LevelStartReason::NewLevel || !settings.isTodaysTry) {
        return;
    }
    Log::Info("[LB] Reporting leaderboard score:");
    Log::Info("[LB] Launched: 1");
    m_boards.leaderboardTodayLevelLaunched().ReportMetric({1});
}

void LevelReports::ReportToEventLeaderboard(const LiveEventsManager& events) const {
    LeaderboardEvent& board = m_boards.leaderboardEvent();
    board.service().MarkToResync();
    // The score is built from the run as it stands now, so this must be called before the run is
    // changed or reset.
    Report(board, "Reporting event leaderboard score",
           LeaderboardEventScore::CreateFromLevelData(events.run, events.config()));
}

void LevelReports::SendGameFinishedAnalytics(const GameSceneSettings& settings, LevelFinishReason reason,
                                             const StarTally& stars, float seconds) const {
    // A calendar level takes precedence. A lesson needs its custom template, whose name is part of
    // the report, and a try that is neither isn't reported.
    if (settings.level.isValid()) {
        m_analytics.OnLevelFinished(settings.level, OutcomeOf(settings, reason, stars, seconds));
    } else if (settings.isTutorialOrPractice() && settings.customLevelTemplate) {
        m_analytics.OnLevelFinished(LessonId(settings), settings.customLevelTemplate->metadata.originalTemplateName,
                                    reason, static_cast<int>(seconds), stars.collected());
    }
}

// Needs settings that have a level record, which is dereferenced unchecked. The crown fields come
// from that stored record and not from this try, so a crown won earlier is reported as well. Bonus
// multiplier, received rewards and final score are left for the caller to fill in.
Analytics::LevelOutcome LevelReports::OutcomeOf(const GameSceneSettings& settings, LevelFinishReason reason,
                                                const StarTally& stars, float seconds) const {
    const LevelRecord::Progress& best = settings.GetLevelRecord()->any;
    return {.reason = reason,
            .attemptDuration = static_cast<int>(seconds),
            .starsCollected = stars.collected(),
            .levelShields = m_bonuses ? m_bonuses->ShieldsValue(settings.level.levelDate()) : 0,
            .crownModeUnlocked = best.allStarsCollected(),
            .crownGained = best.crownCollected(),
            .isDaily = settings.isTodaysTry};
}

void LevelReports::ReportLevelCompletedToLeaderboards(const GameProgress& progress, const LevelPackRegistry& registry,
                                                      DateTime now, const GameSceneSettings& settings,
                                                      const LevelScoreRecord& score, int starsTotal) const {
    // Done ahead of the day check, so the boards are marked even when no score is sent.
    MarkTodaysBoardsToResync(m_boards);
    // The boards keep to the clock: once the day has turned they belong to the next level, whatever the try counts
    // for.
    if (!settings.IsTodaysLevel(now)) {
        return;
    }
    // A final score of 0 or 1 is raised to 2, while 57 stays 57. The raised value goes only to the
    // launch board; the others get scores built from the real result.
    const int launchValue = std::max(score.finalScore(), kLowestCompletionScore);
    Log::Info("Reporting completion score to LB: '{}'...", launchValue);
    Log::Info("Stars: {}, time: {}, attempts: {}, crown: {}.", score.starsCollected, score.completionTime,
              score.attempts, score.crownEarned);

    const auto levelScore = LeaderboardLevelScore::FromLevelScore(score, m_leagues.CurrentLeagueLevel());
    // This board takes only tries that collected every star, while the completion board below
    // takes each win of the day.
    if (score.starsCollected >= starsTotal) {
        m_boards.leaderboardTodayLevelCompletedAllStars().ReportMetric(levelScore);
    }
    Log::Info("[LB] Reporting leaderboard score:");
    // Taken from the same `now` as the check above, so the weekly score is built for the day that
    // was just confirmed.
    const LevelDescription today = registry.GetTodayLevel(now);
    Report(m_boards.leaderboardCurrentWeek(), "Weekly", LeaderboardWeeklyScore::CreateFromProgress(progress, today));
    const auto streaks = LeaderboardStreakScore::CreateFromProgress(progress, registry, now);
    Report(m_boards.leaderboardTodayStreak(), "Streak", streaks);
    Report(m_boards.leaderboardTodayLevelCompleted(), "Level", levelScore);
    // The board that received 1 at launch now gets at least 2, which tells a finished level from
    // one merely started.
    Report(m_boards.leaderboardTodayLevelLaunched(), "Launched", LeaderboardIntScore{launchValue});
}

// `result` must come from RecordCalendarLevel, run on this player's progress beforehand. The
// boards are served first, then the progress is committed, and analytics and telemetry follow.
void LevelReports::CommitAndReportCalendarLevel(PlayerProgress& player, const LevelPackRegistry& registry,
                                                const GameSceneSettings& settings, const WonTry& win,
                                                const LevelCompletion::CalendarOutcome& result) const {
    // Winning a level again does not count towards the rating prompt.
    if (result.isFirstCompletion) {
        m_rateMe.OnLevelFinished();
    }
    // Passes the moment of the win, so a day that turns before this call doesn't change which
    // boards it counts for.
    ReportLevelCompletedToLeaderboards(player.GetProgress(), registry, win.now, settings, result.score,
                                       win.stars.total);
    player.CommitProgress();

    Analytics::LevelOutcome report = OutcomeOf(settings, LevelFinishReason::Success, win.stars, win.seconds);
    report.bonusMultiplier = result.bonusMultiplier;
    report.shieldsReceived = result.shieldsReceived;
    report.hintsReceived = result.hintsReceived;
    // Set last, because the fallback score is computed from the stars, duration and crown already
    // in the report.
    report.finalScore = AnalyticFinalScore(result.outcome, report);
    m_analytics.OnLevelFinished(settings.level, report);
    if (result.dailyStreakGrew) {
        // Only marks the prompt as pending; nothing is shown from here.
        PendingNotificationsPrompt::SetPending(NotificationsPromptType::StreakIncrease, win.now);
    }
    m_telemetry.OnLevelCompleted(player.GetProgress());
}

// A level in the middle of a run only posts its event. The leaderboard and the commit wait for a
// finished run that is a new best, while analytics hears of every finished run.
void LevelReports::CommitAndReportEventLevel(PlayerProgress& player, const LiveEventsManager& events,
                                             const std::string& levelName,
                                             const LevelCompletion::EventOutcome& outcome) const {
    if (outcome.isSequencePassed) {
        if (outcome.isNewBest) {
            ReportToEventLeaderboard(events);
            player.CommitProgress();
        }
        const LevelSequenceData& run = outcome.run;
        // Equalling an earlier best of 50 doesn't count, but with a previous best of 0 any run
        // does, even one that scores 0.
        const bool isBest = outcome.previousBestScore < run.score || outcome.previousBestScore == 0;
        m_analytics.EventSequenceCompleted(run.score, run.stars, run.totalTime, isBest);
    }
    // Posted after the commit, so listeners that read the progress find a new best already saved.
    // The level's event comes before the sequence's.
    EventBus::Post(OnEventLevelCompleted{outcome.isSequencePassed, levelName});
    if (outcome.isSequencePassed) {
        EventBus::Post(OnEventSequenceCompleted{levelName});
    }
}

void LevelReports::CommitAndReportQuestItems(PlayerProgress& player, int itemsCollected) const {
    LeaderboardInt& board = m_boards.friendsQuestLeaderboard();
    board.service().MarkToResync();
    // Sends the count as given, so the caller passes the total and not just what this try added.
    board.ReportMetric({itemsCollected});
    Log::Info("[LB] Reporting quest leaderboard score: {}", itemsCollected);
    player.CommitProgress();
}

void LevelReports::CommitAndReportTutorial(PlayerProgress& player, const GameSceneSettings& settings) const {
    m_analytics.OnTutorialFinished();
    // Ids count from 0, so the lesson with id 0 is reported as 1.
    m_telemetry.OnTutorialLevelFinished(settings.tutorialLevelId + 1);
    player.CommitProgress();
}

// The practice count and record must have been updated before this call, which only reports the
// number and commits.
void LevelReports::CommitAndReportPractice(PlayerProgress& player, const GameSceneSettings& settings) const {
    m_telemetry.OnPracticeLevelFinished(settings.tutorialLevelId + 1);
    player.CommitProgress();
}

}  // namespace Tandwick
