/*
 * Backs the streak tab: it filters the board's standing, works out the player's provisional score
 * and arms the share button. The caller passes `now` in, and that moment decides which level
 * counts as today's. The player's own streaks are computed from local progress rather than read
 * from the board, for the provisional score as well as for sharing. Filtering can also write to
 * the player's progress.
 */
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

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuContentStreak);

namespace {

constexpr std::string_view kShareScreenName = "Leaderboard";

// Reads the `daily` part of the record, whereas LeaderboardUtils::IsLevelCompleted reads `any`. A
// level with no record counts as not completed.
bool IsCompletedToday(const GameProgress& progress, const LevelDescription& today) {
    const LevelRecord* record = progress.TryGetLevelProgress(today.levelDate());
    return record && record->daily.completed;
}

}  // namespace

LeaderboardStanding LeaderboardMenuContentStreak::FilterCheatersAway(const LeaderboardStanding& info,
                                                                     const LevelPackRegistry& registry,
                                                                     const LevelDescription& today,
                                                                     PlayerProgress& player) {
    // The limit is taken in raw packed form, so it compares directly with entry.score without
    // decoding each row.
    const std::int64_t limit = LeaderboardStreakScore::GetScoreLimit(registry, today).leaderboardRawScore();
    return FilterStanding(
        info,
        [limit](const LeaderboardEntry& entry) {
            return entry.score < limit && LeaderboardStreakScore::IsWellFormed(entry.score);
        },
        [limit, &player](const LeaderboardEntry& own) {
            // The flag is tested first so that progress is committed only when it changes;
            // filtering the same standing again commits nothing more.
            if (own.score > limit && player.GetProgress().amIAwesome) {
                player.GetProgress().amIAwesome = false;
                player.CommitProgress();
            }
        });
}

LeaderboardStanding LeaderboardMenuContentStreak::Filter(const LeaderboardStanding& info, DateTime now) const {
    return FilterCheatersAway(info, *m_registry, TodayLevel(now), *m_player);
}

ILeaderboard& LeaderboardMenuContentStreak::Board() const {
    return m_boards->leaderboardTodayStreak();
}

LeaderboardStreakScore LeaderboardMenuContentStreak::CurrentStreaks(DateTime now) const {
    return LeaderboardStreakScore::CreateFromProgress(m_player->GetProgress(), *m_registry, now);
}

// There is no provisional score until today's level is completed as a daily, nor when the streaks
// cannot be packed into a raw score.
std::optional<std::int64_t> LeaderboardMenuContentStreak::ProvisionalScore(DateTime now) const {
    if (!IsCompletedToday(m_player->GetProgress(), TodayLevel(now))) {
        return std::nullopt;
    }
    const auto raw = TryPack(CurrentStreaks(now));
    return raw ? std::optional<std::int64_t>(*raw) : std::nullopt;
}

void LeaderboardMenuContentStreak::SetUpSharing(LeaderboardMenuContentManager& content, DateTime now) {
    const LevelDescription today = TodayLevel(now);
    const GameProgress& progress = m_player->GetProgress();
    if (!IsCompletedToday(progress, today) || !LeaderboardUtils::IsLevelCompleted(progress, today) ||
        today.isPractice()) {
        // A null board with an empty action turns sharing off, which also clears whatever an
        // earlier setup left on the button.
        content.SetShareButtonState(nullptr, {});
        return;
    }
    const LeaderboardStreakScore streaks = CurrentStreaks(now);
    // The level and streaks are captured by value, so a later press shares what held at this
    // setup, even if the day has changed since.
    content.SetShareButtonState(&m_boards->leaderboardTodayStreak(), [this, today, streaks] {
        TrackShared(
            *this, ShareLevelResult::ShareStreak(std::string(kShareScreenName), today, streaks.regular, streaks.medal));
    });
    RunUntilDestroyed(m_boards->leaderboardTodayStreak().GetLeaderboardInfoTaskCached());
}

float LeaderboardMenuContentStreak::CreateHeader(SceneObject& container, DateTime now) {
    return CreateDailyHeader(m_headerEntryTemplate, container, *m_registry, now);
}

}  // namespace Tandwick
