#pragma once

#include "Game/Analytics/Analytics.h"
#include "Game/Scenes/Gameplay/GameSceneSettings.h"
#include "Game/Scenes/Gameplay/LevelCompletion.h"
#include "Game/Scenes/Gameplay/StarTally.h"

namespace Tandwick {

/// What analytics, telemetry and the leaderboards are told of a try.
namespace LevelReports {

/// After the attempt was counted.
void OnLevelStarted(const GameSceneSettings& settings);

/// For a try that has earned nothing. Event and debug levels send nothing.
void SendGameFinishedAnalytics(const GameSceneSettings& settings, LevelFinishReason reason, const StarTally& stars,
                               float seconds);

/// What every report of a calendar level's end holds.
Analytics::LevelOutcome OutcomeOf(const GameSceneSettings& settings, LevelFinishReason reason, const StarTally& stars,
                                  float seconds);

/// Only today's level is scored.
void ReportLevelCompletedToLeaderboards(const GameSceneSettings& settings, const LevelScoreRecord& score,
                                        int starsTotal);
/// Commits a won calendar try that `LevelCompletion::RecordCalendarLevel` has recorded, and tells the rate-me
/// prompt, the leaderboards, analytics, the notifications prompt and telemetry.
void CommitAndReportCalendarLevel(const GameSceneSettings& settings, const StarTally& stars, float seconds,
                                  const LevelCompletion::CalendarOutcome& result);
/// The run that has just been finished.
void ReportToEventLeaderboard();

}  // namespace LevelReports

}  // namespace Tandwick
