#pragma once

#include "Game/Analytics/Analytics.h"
#include "Game/Play/LevelCompletion.h"
#include "Game/Play/StarTally.h"
#include "Game/Scenes/Shared/GameSceneSettings.h"

namespace Tandwick {

class DailyBonuses;
class GameProgress;
class ILeaguesService;
class LevelPackRegistry;
class LiveEventsManager;
class OrvaneLeaderboards;
class PlayerProgress;
class RateMeManager;
class Telemetry;
struct WonTry;

/// What analytics, telemetry and the leaderboards are told of a try, and the rate-me prompt of a first win. The game
/// scene makes one with them as it wakes, and its try reports through it.
class LevelReports {
public:
    /// Without `bonuses` the calendar levels report no shields. The boards are scored by the player's league.
    LevelReports(Analytics& analytics, Telemetry& telemetry, OrvaneLeaderboards& boards, const ILeaguesService& leagues,
                 RateMeManager& rateMe, DailyBonuses* bonuses)
        : m_analytics(analytics),
          m_telemetry(telemetry),
          m_boards(boards),
          m_leagues(leagues),
          m_rateMe(rateMe),
          m_bonuses(bonuses) {}

    /// After the attempt was counted.
    void OnLevelStarted(const GameSceneSettings& settings) const;

    /// For a try that has earned nothing. Event and debug levels send nothing.
    void SendGameFinishedAnalytics(const GameSceneSettings& settings, LevelFinishReason reason, const StarTally& stars,
                                   float seconds) const;

    /// Only today's level, as the clock stands at `now`, is scored; the week and the streak are those of `progress`.
    void ReportLevelCompletedToLeaderboards(const GameProgress& progress, const LevelPackRegistry& registry,
                                            DateTime now, const GameSceneSettings& settings,
                                            const LevelScoreRecord& score, int starsTotal) const;
    /// Commits a won calendar try that `LevelCompletion::RecordCalendarLevel` has recorded, and tells the rate-me
    /// prompt, the leaderboards, analytics, the notifications prompt and telemetry.
    void CommitAndReportCalendarLevel(PlayerProgress& player, const LevelPackRegistry& registry,
                                      const GameSceneSettings& settings, const WonTry& win,
                                      const LevelCompletion::CalendarOutcome& result) const;
    /// Commits a won event level that `LevelCompletion::RecordEventLevel` has recorded; a finished run is reported to
    /// the event's board when it is the new best, and to analytics. Then the level's events are posted.
    void CommitAndReportEventLevel(PlayerProgress& player, const LiveEventsManager& events,
                                   const std::string& levelName, const LevelCompletion::EventOutcome& outcome) const;
    /// Reports the player's count of the quest's items, which `QuestManager::TryApplyCollectedItems` has raised, to the
    /// friends' quest board, and commits it.
    void CommitAndReportQuestItems(PlayerProgress& player, int itemsCollected) const;
    /// Tells analytics and telemetry of a tutorial level `LevelCompletion::RecordTutorial` has recorded, and commits
    /// it.
    void CommitAndReportTutorial(PlayerProgress& player, const GameSceneSettings& settings) const;
    /// Tells telemetry of a practice level `LevelCompletion::RecordPractice` has recorded, and commits it.
    void CommitAndReportPractice(PlayerProgress& player, const GameSceneSettings& settings) const;

private:
    /// What every report of a calendar level's end holds.
    Analytics::LevelOutcome OutcomeOf(const GameSceneSettings& settings, LevelFinishReason reason,
                                      const StarTally& stars, float seconds) const;
    void SendGameStartedAnalytics(const GameSceneSettings& settings) const;
    void ReportLevelLaunchedToLeaderboards(const GameSceneSettings& settings) const;
    /// The run that has just been finished.
    void ReportToEventLeaderboard(const LiveEventsManager& events) const;

    Analytics& m_analytics;
    Telemetry& m_telemetry;
    OrvaneLeaderboards& m_boards;
    const ILeaguesService& m_leagues;
    RateMeManager& m_rateMe;
    DailyBonuses* m_bonuses;
};

}  // namespace Tandwick
