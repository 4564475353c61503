#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentStreak.h"

#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentDaily.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentManager.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuEntry.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuHeaderDaily.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardUtils.h"
#include "Game/Scenes/Menu/Leaderboards/StandingFilter.h"
#include "Game/Shareables/ShareLevelResult.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuContentStreak);

namespace {

constexpr std::string_view kShareScreenName = "Leaderboard";

bool IsCompletedToday(const GameProgress& progress, const LevelDescription& today) {
    const LevelRecord* record = progress.TryGetLevelProgress(today.levelDate());
    return record && record->daily.completed;
}

}  // namespace

LeaderboardStanding LeaderboardMenuContentStreak::FilterCheatersAway(const LeaderboardStanding& info,
                                                                     const LevelPackRegistry& registry,
                                                                     const LevelDescription& today,
                                                                     PlayerProgress& player) {
    const std::int64_t limit = LeaderboardStreakScore::GetScoreLimit(registry, today).leaderboardRawScore();
    return FilterStanding(
        info,
        [limit](const LeaderboardEntry& entry) {
            return entry.score < limit && LeaderboardStreakScore::IsWellFormed(entry.score);
        },
        [limit, &player](const LeaderboardEntry& own) {
            if (own.score > limit && player.GetProgress().amIAwesome) {
                player.GetProgress().amIAwesome = false;
                player.CommitProgress();
            }
        });
}

void LeaderboardMenuContentStreak::OnCreate() {
    LeaderboardMenuContentStanding::OnCreate();
    m_boards = &Services::Get<OrvaneLeaderboards>();
}

LeaderboardStanding LeaderboardMenuContentStreak::Filter(const LeaderboardStanding& info) const {
    return FilterCheatersAway(info, *m_registry, TodayLevel(), *m_player);
}

ILeaderboard& LeaderboardMenuContentStreak::Board() const {
    return m_boards->leaderboardTodayStreak();
}

LeaderboardStreakScore LeaderboardMenuContentStreak::CurrentStreaks() const {
    return LeaderboardStreakScore::CreateFromProgress(m_player->GetProgress(), *m_registry, m_time->UtcNow());
}

std::optional<std::int64_t> LeaderboardMenuContentStreak::ProvisionalScore() const {
    if (!IsCompletedToday(m_player->GetProgress(), TodayLevel())) {
        return std::nullopt;
    }
    const auto raw = TryPack(CurrentStreaks());
    return raw ? std::optional<std::int64_t>(*raw) : std::nullopt;
}

void LeaderboardMenuContentStreak::SetUpSharing(LeaderboardMenuContentManager& content) {
    const LevelDescription today = TodayLevel();
    const GameProgress& progress = m_player->GetProgress();
    if (!IsCompletedToday(progress, today) || !LeaderboardUtils::IsLevelCompleted(progress, today) ||
        today.isPractice()) {
        content.SetShareButtonState(nullptr, {});
        return;
    }
    const LeaderboardStreakScore streaks = CurrentStreaks();
    content.SetShareButtonState(&m_boards->leaderboardTodayStreak(), [this, today, streaks] {
        TrackShared(
            *this, ShareLevelResult::ShareStreak(std::string(kShareScreenName), today, streaks.regular, streaks.medal));
    });
    RunUntilDestroyed(m_boards->leaderboardTodayStreak().GetLeaderboardInfoTaskCached());
}

float LeaderboardMenuContentStreak::CreateHeader(SceneObject& container) {
    return CreateDailyHeader(m_headerEntryTemplate, container, TodayLevel());
}

}  // namespace Tandwick
