#include "Game/Services/LevelStats/LevelStats.h"

#include "Game/Analytics/Analytics.h"
#include "Game/Orvane/Leaderboards/LeaderboardsExtensions.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Game/Services/LevelStats/DifficultyConfig.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick::LevelStats {
namespace {

constexpr TimeSpan kJustStarted = std::chrono::minutes(5);

GameProgress& Progress() {
    return Services::Get<OrvaneController>().GetProgress();
}

bool IsCompleted(const LevelDescription& level) {
    const LevelRecord* record = Progress().TryGetLevelProgress(level.levelDate());
    return record && record->any.completed;
}

bool IsJustStarted(const LevelDescription& level) {
    const TimeSpan age = Services::Get<ProtectedTime>().UtcNow() - level.levelDate();
    return age > TimeSpan::Zero() && age < kJustStarted;
}

bool IsInTopLeague() {
    const auto& leagues = Services::Get<ILeaguesService>();
    return leagues.CurrentLeagueLevel() == leagues.MaxLeagueLevel();
}

Task<PlayerCounts> Nobody() {
    co_return PlayerCounts();
}

}  // namespace

Task<PlayerCounts> LoadTodayCounts() {
    ILeaderboard& launched = Services::Get<OrvaneLeaderboards>().leaderboardTodayLevelLaunched();
    ILeaderboard& allStars = Services::Get<OrvaneLeaderboards>().leaderboardTodayLevelCompletedAllStars();
    co_await WhenAll(LeaderboardsExtensions::SyncWithRetry(launched), LeaderboardsExtensions::SyncWithRetry(allStars));
    const PlayerCounts counts{launched.service().info().totalPlayersCount, allStars.service().info().totalPlayersCount};
    co_return counts;
}

Task<PlayerCounts> LoadCountsUnlessJustStarted(const LevelDescription& level) {
    return IsJustStarted(level) && !IsCompleted(level) ? Nobody() : LoadTodayCounts();
}

GlobalStats SelectState(const LevelDescription& level, PlayerCounts counts) {
    const auto seen = std::exchange(Progress().savedGlobalStats, std::nullopt);
    if (counts.launched <= 0 || counts.allStars <= 0) {
        return {.state = GlobalStats::State::NotCompleted};
    }
    GlobalStats stats{
        .percentage = std::clamp(AllStarsPercentage(counts.launched, counts.allStars), 1, 99),
        .difficulty = DifficultyConfig::instance().GetDifficulty(counts.launched, counts.allStars),
    };
    if (seen && seen->levelIndex == level.levelIndex() && seen->difficulty != stats.difficulty) {
        stats.state = GlobalStats::State::Changed;
        stats.previousPercentage = seen->percentage;
    } else if (IsInTopLeague() || !IsCompleted(level)) {
        stats.state = GlobalStats::State::SomePlayersCompleted;
    }
    Progress().savedGlobalStats = {level.levelIndex(), stats.percentage, stats.difficulty};
    return stats;
}

void RecordDifficulty(const LevelDescription& level, LevelDifficulty difficulty) {
    auto& saved = Progress().savedLevelDifficulty;
    const LevelDifficulty previous = saved ? saved->difficulty : LevelDifficulty::Unknown;
    if (difficulty == LevelDifficulty::Unknown || (previous == difficulty && saved->levelIndex == level.levelIndex())) {
        return;
    }
    saved = {level.levelIndex(), difficulty};
    Services::Get<OrvaneController>().CommitProgress();
    if (auto* analytics = Services::TryGet<Analytics>(); analytics && previous != difficulty) {
        analytics->DifficultyIndicatorChanged(previous, difficulty);
    }
}

}  // namespace Tandwick::LevelStats
