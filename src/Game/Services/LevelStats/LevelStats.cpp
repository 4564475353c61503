/*
 * Works out what the card of today's level says about other players. Two boards give the counts,
 * and SelectState turns them into a state, a percentage and a rating. It compares these with the
 * note of the last visit in savedGlobalStats and then replaces the note, so a second call with the
 * same counts can give another state. RecordDifficulty keeps its own record of the rating,
 * savedLevelDifficulty, and commits it itself.
 */
#include "Game/Services/LevelStats/LevelStats.h"

#include "Game/Analytics/Analytics.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/Leaderboards/LeaderboardsExtensions.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Game/Services/LevelStats/DifficultyConfig.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick::LevelStats {
namespace {

constexpr TimeSpan kJustStarted = std::chrono::minutes(5);

bool IsCompleted(const GameProgress& progress, const LevelDescription& level) {
    const LevelRecord* record = progress.TryGetLevelProgress(level.levelDate());
    return record && record->any.completed;
}

bool IsJustStarted(const LevelDescription& level, DateTime now) {
    const TimeSpan age = now - level.levelDate();
    // A level dated exactly now or later does not count as just started; at 4:59 it does, and at
    // 5:00 it no longer does.
    return age > TimeSpan::Zero() && age < kJustStarted;
}

bool IsInTopLeague() {
    const auto& leagues = Services::Get<ILeaguesService>();
    return leagues.CurrentLeagueLevel() == leagues.MaxLeagueLevel();
}

GlobalStats::State StateForTheCompleted(const GameProgress& progress, const LevelDescription& level) {
    // Hidden needs both a completed level and a league below the top one.
    return IsInTopLeague() || !IsCompleted(progress, level) ? GlobalStats::State::SomePlayersCompleted
                                                            : GlobalStats::State::Hidden;
}

/// What the card showed on the last visit of this level, for when the boards cannot tell anything new.
GlobalStats ShowAgain(const GameProgress& progress, const LevelDescription& level) {
    const auto& seen = progress.savedGlobalStats;
    if (!seen || seen->levelIndex != level.levelIndex()) {
        return {.state = GlobalStats::State::NotCompleted};
    }
    return {
        .state = StateForTheCompleted(progress, level), .percentage = seen->percentage, .difficulty = seen->difficulty};
}

// Zero counts without the failed flag, so SelectState answers NotCompleted rather than showing the
// old figures again.
Task<PlayerCounts> Nobody() {
    co_return PlayerCounts();
}

}  // namespace

Task<PlayerCounts> LoadTodayCounts() {
    auto& boards = Services::Get<OrvaneLeaderboards>();
    ILeaderboard& launched = boards.leaderboardTodayLevelLaunched();
    ILeaderboard& allStars = boards.leaderboardTodayLevelCompletedAllStars();
    // Both run from here on, so awaiting them in turn awaits them together.
    Task<bool> launchedSync = LeaderboardsExtensions::SyncWithRetry(launched);
    Task<bool> allStarsSync = LeaderboardsExtensions::SyncWithRetry(allStars);
    const bool launchedSynced = co_await launchedSync;
    const bool allStarsSynced = co_await allStarsSync;
    const ILeaderboard::Info& launchedInfo = launched.service().info();
    const ILeaderboard::Info& allStarsInfo = allStars.service().info();
    const PlayerCounts counts{
        .launched = launchedInfo.totalPlayersCount,
        .allStars = allStarsInfo.totalPlayersCount,
        .failed = !launchedSynced || !allStarsSynced || launchedInfo.error || allStarsInfo.error,
    };
    co_return counts;
}

Task<PlayerCounts> LoadCountsUnlessJustStarted(const LevelDescription& level, const GameProgress& progress,
                                               DateTime now) {
    if (IsJustStarted(level, now) && !IsCompleted(progress, level)) {
        return Nobody();
    }
    return LoadTodayCounts();
}

GlobalStats SelectState(GameProgress& progress, const LevelDescription& level, PlayerCounts counts) {
    if (counts.failed) {
        return ShowAgain(progress, level);
    }
    // The note is taken out here, so the early return below leaves none behind and the next visit
    // has nothing to compare with.
    const auto seen = std::exchange(progress.savedGlobalStats, std::nullopt);
    if (counts.launched <= 0 || counts.allStars <= 0) {
        return {.state = GlobalStats::State::NotCompleted};
    }
    // The clamp keeps 1 in 1000 from showing as 0, and turns a full 100 into 99. The rating is
    // worked out from the unclamped share.
    GlobalStats stats{
        .percentage = std::clamp(AllStarsPercentage(counts.launched, counts.allStars), 1, 99),
        .difficulty = DifficultyConfig::instance().GetDifficulty(counts.launched, counts.allStars),
    };
    // A changed rating is shown even to a player for whom the block would be Hidden. As the new
    // rating is noted below, the same change is not shown twice.
    if (seen && seen->levelIndex == level.levelIndex() && seen->difficulty != stats.difficulty) {
        stats.state = GlobalStats::State::Changed;
        stats.previousPercentage = seen->percentage;
    } else {
        stats.state = StateForTheCompleted(progress, level);
    }
    progress.savedGlobalStats = {level.levelIndex(), stats.percentage, stats.difficulty};
    return stats;
}

void RecordDifficulty(PlayerProgress& player, const LevelDescription& level, LevelDifficulty difficulty) {
    auto& saved = player.GetProgress().savedLevelDifficulty;
    const LevelDifficulty previous = saved ? saved->difficulty : LevelDifficulty::Unknown;
    // Past the first test the rating is not Unknown, so an equal previous one must have come from
    // a saved record, and reading saved is valid.
    if (difficulty == LevelDifficulty::Unknown || (previous == difficulty && saved->levelIndex == level.levelIndex())) {
        return;
    }
    saved = {level.levelIndex(), difficulty};
    player.CommitProgress();
    // The same rating on another level has been stored and committed by now, but is not reported.
    if (auto* analytics = Services::TryGet<Analytics>(); analytics && previous != difficulty) {
        analytics->DifficultyIndicatorChanged(previous, difficulty);
    }
}

}  // namespace Tandwick::LevelStats
