/*
 * Derives from the stored progress what the player should have on each board, or none when there
 * is nothing to report. The daily scores all build on TodayLevel, so an unprotected clock or an
 * uncompleted level leaves them all without a value. The event and quest scores depend instead on
 * the stored event not being over.
 */
#include "Game/Orvane/Leaderboards/ProgressScores.h"

#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick {
namespace {

template <ILeaderboardScore TScore>
std::optional<TScore> UnlessEmpty(const TScore& score) {
    // Without this an empty score could be sent for a player who has no row yet, as any score
    // beats a missing row.
    return score.isEmpty() ? std::nullopt : std::optional(score);
}

/// An event stays in the progress after its end, until the menu rotates it. By then the boards are the next one's.
bool IsStoredEventOver(const GameProgress& progress, DateTime now) {
    const LiveEventData& events = progress.eventData;
    // Having no stored event does not count as over, so the callers deal with missing data
    // themselves.
    return events.HasData() && !events.HasActive(now);
}

}  // namespace

std::optional<LeaderboardLevelScore> ProgressScores::TodayLevel(const ProtectedTime& clock) const {
    return TodayLevel(m_player.GetProgress(), clock);
}

// TodayStreak passes in the progress that it already holds, so its check and its streak read the
// same state.
std::optional<LeaderboardLevelScore> ProgressScores::TodayLevel(const GameProgress& progress,
                                                                const ProtectedTime& clock) const {
    if (!clock.isProtected()) {
        return std::nullopt;
    }
    const LevelDescription level = m_registry.GetTodayLevel(clock);
    const LevelRecord* record = progress.TryGetLevelProgress(level.levelDate());
    // `record` is null for a level without stored progress, so it has to be tested before `daily`
    // is read.
    if (!level.IsToday(clock) || !record || !record->daily.completed) {
        return std::nullopt;
    }
    return UnlessEmpty(LeaderboardLevelScore::FromLevelScore(record->bestScore, progress.leagueLevel));
}

std::optional<LeaderboardLevelScore> ProgressScores::TodayLevelAllStars(const ProtectedTime& clock) const {
    const auto score = TodayLevel(clock);
    // Completing the level is not enough: with fewer stars than the score limit has, there is no
    // score for this board.
    return score && score->starsCollected >= LeaderboardLevelScore::GetScoreLimit().starsCollected ? score
                                                                                                   : std::nullopt;
}

std::optional<LeaderboardIntScore> ProgressScores::TodayLaunched(const ProtectedTime& clock) const {
    // The value comes from TodayLevel, so there is none until today's level is completed; a launch
    // alone gives no progress score.
    const auto score = TodayLevel(clock);
    return score ? std::optional(LeaderboardIntScore{score->finalScore()}) : std::nullopt;
}

std::optional<LeaderboardStreakScore> ProgressScores::TodayStreak(const ProtectedTime& clock) const {
    const GameProgress& progress = m_player.GetProgress();
    // A streak from earlier days is held back until today's level is completed.
    if (!TodayLevel(progress, clock)) {
        return std::nullopt;
    }
    return UnlessEmpty(LeaderboardStreakScore::CreateFromProgress(progress, m_registry, clock.UtcNow()));
}

std::optional<LeaderboardWeeklyScore> ProgressScores::Week(const ProtectedTime& clock) const {
    // The clock's protection is not tested here, nor in Event and Quest:
    // ILeaderboard::ScoreToSubmit refuses to send without it.
    const LevelDescription today = m_registry.GetTodayLevel(clock);
    return UnlessEmpty(LeaderboardWeeklyScore::CreateFromProgress(m_player.GetProgress(), today));
}

std::optional<LeaderboardEventScore> ProgressScores::Event(const ProtectedTime& clock) const {
    const GameProgress& progress = m_player.GetProgress();
    if (IsStoredEventOver(progress, clock.UtcNow())) {
        return std::nullopt;
    }
    return UnlessEmpty(LeaderboardEventScore::CreateFromBestSequenceResultData(progress, m_events.config()));
}

std::optional<LeaderboardQuestScore> ProgressScores::Quest(const ProtectedTime& clock) const {
    const GameProgress& progress = m_player.GetProgress();
    const auto& quest = progress.eventData.quest;
    if (!quest || !quest->badgeStageData || IsStoredEventOver(progress, clock.UtcNow())) {
        return std::nullopt;
    }
    // Does not pass through UnlessEmpty, so a count of zero is still returned as a score.
    return LeaderboardQuestScore{quest->badgeStageData->elementCollectedByPlayer};
}

}  // namespace Tandwick
