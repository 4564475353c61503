/*
 * Moves the player between leagues and judges how last season ended. Changes are made in the
 * player's GameProgress and then committed; the season number comes from LeaguesExtensions and
 * changes just under a protected clock. ProcessLastSeason fetches last week's board and the
 * player's entry and turns them into an outcome, without storing it. Recording it is
 * CommitSeasonCompletion's part, which has to come before a promotion, a demotion or a join, since
 * these overwrite the level and season that it records.
 */
#include "Game/Services/Leagues/LeaguesService.h"

#include "Game/API/ApiUtils.h"
#include "Game/API/ILeaderboardsApi.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Services/Leagues/LeaguesExtensions.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {
namespace {

constexpr float kMockDelaySeconds = 1.0f;
constexpr LeagueSeasonOutcome kFailed{.result = LeagueSeasonResult::Error};

/// Whether the joined season has changed.
bool JoinSeason(GameProgress& progress, int seasonsAgo) {
    const auto& time = Services::Get<ProtectedTime>();
    if (!time.isProtected()) {
        return false;
    }
    const int season = LeaguesExtensions::GetSeasonId(time.UtcNow()) - seasonsAgo;
    return std::exchange(progress.joinedLeagueSeason, season) != season;
}

LeagueSeasonResult Classify(const LeagueInfo& league, const LeagueSeasonResultData& data) {
    // An empty board is caught even when the threshold is 0, so percent() is not asked about a
    // board with no players.
    if (data.totalPlayers == 0 || data.totalPlayers < league.PlayerCountThreshold) {
        return LeagueSeasonResult::NotEnoughPlayers;
    }
    // A player exactly on the limit still passes.
    return data.percent() <= league.PromotedPlayerPercent ? LeagueSeasonResult::Passed : LeagueSeasonResult::NotPassed;
}

LeagueSeasonOutcome Judge(const LeagueInfo& league, const ApiResult<LeaderboardInfo>& board,
                          const ApiResult<LeaderboardEntry>& entry) {
    if (!board.success()) {
        Log::Info("[OrvaneLeaguesService] Leaderboard info error: {}", board.error);
        return kFailed;
    }
    // Tested ahead of the general failure, since having no entry is an answer about the player and
    // not a fault of the request.
    if (entry.status == ApiStatus::LeaderboardPlayerEntryNotFound) {
        Log::Info("[OrvaneLeaguesService] Player entry not found");
        return {.result = LeagueSeasonResult::NotPresentedInSeason};
    }
    if (!entry.success()) {
        Log::Info("[OrvaneLeaguesService] Player entry error: {}", entry.error);
        return kFailed;
    }
    const LeagueSeasonResultData data{{entry.payload.position, entry.payload.score}, board.payload.totalPlayersCount};
    return {Classify(league, data), data};
}

}  // namespace

int LeaguesService::CurrentLeagueLevel() const {
    // A saved level that the config does not have is brought into range: 6 becomes 5 when there
    // are five leagues. CurrentLeagueInfo relies on this when it dereferences the lookup without a
    // check.
    return std::clamp(m_player.GetProgress().leagueLevel, 1, MaxLeagueLevel());
}

int LeaguesService::MaxLeagueLevel() const {
    return LeaguesConfig::instance().GetLeaguesCount();
}

const LeagueInfo& LeaguesService::CurrentLeagueInfo() const {
    return *LeaguesConfig::instance().GetLeagueInfo(CurrentLeagueLevel());
}

void LeaguesService::EnsureJoinedCurrentSeason() {
    if (JoinSeason(m_player.GetProgress(), /*seasonsAgo=*/0)) {
        m_player.CommitProgress();
    }
}

void LeaguesService::SetSeasonToPrevious() {
    JoinSeason(m_player.GetProgress(), /*seasonsAgo=*/1);
    m_player.CommitProgress();
}

Task<LeagueSeasonOutcome> LeaguesService::ProcessLastSeason() {
    // The saved level goes in unclamped, so one out of range ends as Error and no neighbouring
    // league's board is read.
    const LeagueInfo* league = LeaguesConfig::instance().GetLeagueInfo(m_player.GetProgress().leagueLevel);
    if (!league) {
        co_return kFailed;
    }
    auto boardRequest = ApiUtils::RunWithExponentialBackoffRetry([league] {
        return Services::Get<ILeaderboardsApi>().GetLeaderboardInfo(league->LeaderboardName, /*previous=*/true);
    });
    auto entryRequest = ApiUtils::RunWithExponentialBackoffRetry([league] {
        return Services::Get<ILeaderboardsApi>().GetPlayerLeaderboardEntry(league->LeaderboardName, /*previous=*/true);
    });
    const auto board = co_await boardRequest;
    const auto entry = co_await entryRequest;
    co_return Judge(*league, board, entry);
}

void LeaguesService::CommitSeasonCompletion(bool passed) {
    GameProgress& progress = m_player.GetProgress();
    if (passed) {
        AddUnique(progress.wonLeagueLevels, progress.leagueLevel);
    }
    AddUnique(progress.completedLeagueSeasons, progress.joinedLeagueSeason);
    m_player.CommitProgress();
}

std::vector<std::pair<int, LeagueInfo>> LeaguesService::AllLeagues() const {
    std::vector<std::pair<int, LeagueInfo>> all;
    for (const LeagueInfo& league : LeaguesConfig::instance().leagues) {
        // The size before the insertion is the count of leagues so far, so the first gets level 1.
        all.emplace_back(all.size() + 1, league);
    }
    return all;
}

bool LeaguesService::TryMoveTo(int leagueLevel) {
    if (leagueLevel < 1 || leagueLevel > MaxLeagueLevel()) {
        return false;
    }
    // What the weekly board holds is the old league's.
    LeaderboardService& weekly = Services::Get<OrvaneLeaderboards>().leaderboardCurrentWeek().service();
    weekly.Reset();
    GameProgress& progress = m_player.GetProgress();
    progress.leagueLevel = leagueLevel;
    // Under an unprotected clock the season stays as it was, yet the move to the new league still
    // holds and is committed.
    JoinSeason(progress, /*seasonsAgo=*/0);
    m_player.CommitProgress();
    weekly.MarkToResync();
    return true;
}

Task<LeagueSeasonOutcome> EditorLeaguesServiceDecorator::ProcessLastSeason() {
    if (!MockLeagueResults) {
        co_return co_await LeaguesService::ProcessLastSeason();
    }
    co_await Seconds(kMockDelaySeconds);
    // Without a protected clock the staged answer is Error, whatever outcome has been set.
    const bool isAvailable = Services::Get<ProtectedTime>().isProtected() && !SimulateUnavailable;
    co_return isAvailable ? LastLeagueResultsReturnValue : kFailed;
}

}  // namespace Tandwick
