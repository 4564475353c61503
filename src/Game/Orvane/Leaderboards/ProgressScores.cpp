#include "Game/Orvane/Leaderboards/ProgressScores.h"

#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick::ProgressScores {
namespace {

template <ILeaderboardScore TScore>
std::optional<TScore> UnlessEmpty(const TScore& score) {
    return score.isEmpty() ? std::nullopt : std::optional(score);
}

/// An event stays in the progress after its end, until the menu rotates it. By then the boards are the next one's.
bool IsStoredEventOver(const GameProgress& progress) {
    const LiveEventData& events = progress.eventData;
    return events.HasData() && !events.HasActive(Services::Get<ProtectedTime>().UtcNow());
}

}  // namespace

std::optional<LeaderboardLevelScore> TodayLevel() {
    const auto& time = Services::Get<ProtectedTime>();
    if (!time.isProtected()) {
        return std::nullopt;
    }
    const LevelDescription level = Services::Get<LevelPackRegistry>().GetTodayLevel(time);
    const GameProgress& progress = Services::Get<PlayerProgress>().GetProgress();
    const LevelRecord* record = progress.TryGetLevelProgress(level.levelDate());
    if (!level.IsToday(time) || !record || !record->daily.completed) {
        return std::nullopt;
    }
    return UnlessEmpty(LeaderboardLevelScore::FromLevelScore(record->bestScore, progress.leagueLevel));
}

std::optional<LeaderboardLevelScore> TodayLevelAllStars() {
    const auto score = TodayLevel();
    return score && score->starsCollected >= LeaderboardLevelScore::GetScoreLimit().starsCollected ? score
                                                                                                   : std::nullopt;
}

std::optional<LeaderboardIntScore> TodayLaunched() {
    const auto score = TodayLevel();
    return score ? std::optional(LeaderboardIntScore{score->finalScore()}) : std::nullopt;
}

std::optional<LeaderboardStreakScore> TodayStreak() {
    if (!TodayLevel()) {
        return std::nullopt;
    }
    const auto score = LeaderboardStreakScore::CreateFromProgress(Services::Get<PlayerProgress>().GetProgress(),
                                                                  Services::Get<LevelPackRegistry>(),
                                                                  Services::Get<ProtectedTime>().UtcNow());
    return UnlessEmpty(score);
}

std::optional<LeaderboardWeeklyScore> Week() {
    const LevelDescription today = Services::Get<LevelPackRegistry>().GetTodayLevel(Services::Get<ProtectedTime>());
    return UnlessEmpty(
        LeaderboardWeeklyScore::CreateFromProgress(Services::Get<PlayerProgress>().GetProgress(), today));
}

std::optional<LeaderboardEventScore> Event() {
    const GameProgress& progress = Services::Get<PlayerProgress>().GetProgress();
    if (IsStoredEventOver(progress)) {
        return std::nullopt;
    }
    const EventsConfig& config = Services::Get<LiveEventsManager>().config();
    return UnlessEmpty(LeaderboardEventScore::CreateFromBestSequenceResultData(progress, config));
}

std::optional<LeaderboardQuestScore> Quest() {
    const GameProgress& progress = Services::Get<PlayerProgress>().GetProgress();
    const auto& quest = progress.eventData.quest;
    if (!quest || !quest->badgeStageData || IsStoredEventOver(progress)) {
        return std::nullopt;
    }
    return LeaderboardQuestScore{quest->badgeStageData->elementCollectedByPlayer};
}

}  // namespace Tandwick::ProgressScores
