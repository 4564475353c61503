#pragma once

#include "Game/Analytics/Analytics.h"
#include "Game/Play/LevelCompletion.h"
#include "Game/Play/StarTally.h"
#include "Game/Scenes/Shared/GameSceneSettings.h"

namespace Tandwick {

class DailyBonuses;
class GameProgress;
class LevelPackRegistry;
class LiveEventsManager;
class PlayerProgress;
struct WonTry;

/// What analytics, telemetry and the leaderboards are told of a try.
namespace LevelReports {

/// After the attempt was counted.
void OnLevelStarted(const GameSceneSettings& settings);

/// For a try that has earned nothing. Event and debug levels send nothing.
void SendGameFinishedAnalytics(const GameSceneSettings& settings, LevelFinishReason reason, const StarTally& stars,
                               float seconds);

/// What every report of a calendar level's end holds; without `bonuses` the level reports no shields.
Analytics::LevelOutcome OutcomeOf(DailyBonuses* bonuses, const GameSceneSettings& settings, LevelFinishReason reason,
                                  const StarTally& stars, float seconds);

/// Only today's level, as the clock stands at `now`, is scored; the week and the streak are those of `progress`.
void ReportLevelCompletedToLeaderboards(const GameProgress& progress, const LevelPackRegistry& registry, DateTime now,
                                        const GameSceneSettings& settings, const LevelScoreRecord& score,
                                        int starsTotal);
/// Commits a won calendar try that `LevelCompletion::RecordCalendarLevel` has recorded, and tells the rate-me
/// prompt, the leaderboards, analytics, the notifications prompt and telemetry.
void CommitAndReportCalendarLevel(PlayerProgress& player, const LevelPackRegistry& registry,
                                  const GameSceneSettings& settings, const WonTry& win,
                                  const LevelCompletion::CalendarOutcome& result);
/// Commits a won event level that `LevelCompletion::RecordEventLevel` has recorded; a finished run is reported to
/// the event's board when it is the new best, and to analytics. Then the level's events are posted.
void CommitAndReportEventLevel(PlayerProgress& player, const LiveEventsManager& events, const std::string& levelName,
                               const LevelCompletion::EventOutcome& outcome);
/// Tells analytics and telemetry of a tutorial level `LevelCompletion::RecordTutorial` has recorded, and commits it.
void CommitAndReportTutorial(PlayerProgress& player, const GameSceneSettings& settings);
/// Tells telemetry of a practice level `LevelCompletion::RecordPractice` has recorded, and commits it.
void CommitAndReportPractice(PlayerProgress& player, const GameSceneSettings& settings);

}  // namespace LevelReports

}  // namespace Tandwick
