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

LevelDescription TodayLevel() {
    return Services::Get<LevelPackRegistry>().GetTodayLevel(Services::Get<ProtectedTime>());
}

LeaderboardStreak& StreakBoard() {
    return Services::Get<OrvaneLeaderboards>().leaderboardTodayStreak();
}

bool IsTodayCompleted() {
    const LevelRecord* record =
        Services::Get<PlayerProgress>().GetProgress().TryGetLevelProgress(TodayLevel().levelDate());
    return record && record->daily.completed;
}

LeaderboardStreakScore CurrentStreaks() {
    return LeaderboardStreakScore::CreateFromProgress(Services::Get<PlayerProgress>().GetProgress(),
                                                      Services::Get<LevelPackRegistry>(),
                                                      Services::Get<ProtectedTime>().UtcNow());
}

}  // namespace

LeaderboardStanding LeaderboardMenuContentStreak::FilterCheatersAway(const LeaderboardStanding& info) {
    const std::int64_t limit =
        LeaderboardStreakScore::GetScoreLimit(Services::Get<LevelPackRegistry>(), TodayLevel()).leaderboardRawScore();
    return FilterStanding(
        info,
        [limit](const LeaderboardEntry& entry) {
            return entry.score < limit && LeaderboardStreakScore::IsWellFormed(entry.score);
        },
        [limit](const LeaderboardEntry& own) {
            auto& player = Services::Get<PlayerProgress>();
            if (own.score > limit && player.GetProgress().amIAwesome) {
                player.GetProgress().amIAwesome = false;
                player.CommitProgress();
            }
        });
}

ILeaderboard& LeaderboardMenuContentStreak::Board() const {
    return StreakBoard();
}

std::optional<std::int64_t> LeaderboardMenuContentStreak::ProvisionalScore() const {
    if (!IsTodayCompleted()) {
        return std::nullopt;
    }
    const auto raw = TryPack(CurrentStreaks());
    return raw ? std::optional<std::int64_t>(*raw) : std::nullopt;
}

void LeaderboardMenuContentStreak::SetUpSharing(LeaderboardMenuContentManager& content) {
    const LevelDescription today = TodayLevel();
    if (!IsTodayCompleted() || !LeaderboardUtils::IsLevelCompleted(today) || today.isPractice()) {
        content.SetShareButtonState(nullptr, {});
        return;
    }
    const LeaderboardStreakScore streaks = CurrentStreaks();
    content.SetShareButtonState(&StreakBoard(), [this, today, streaks] {
        TrackShared(
            *this, ShareLevelResult::ShareStreak(std::string(kShareScreenName), today, streaks.regular, streaks.medal));
    });
    RunUntilDestroyed(StreakBoard().GetLeaderboardInfoTaskCached());
}

float LeaderboardMenuContentStreak::CreateHeader(SceneObject& container) {
    return CreateDailyHeader(m_headerEntryTemplate, container);
}

}  // namespace Tandwick
