#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/Services/Leagues/LeaguesConfig.h"

namespace Tandwick {

/// How a season ended for the player.
enum class LeagueSeasonResult { NotPresentedInSeason, Error, NotEnoughPlayers, Passed, NotPassed };
BOOST_DESCRIBE_ENUM(LeagueSeasonResult, NotPresentedInSeason, Error, NotEnoughPlayers, Passed, NotPassed)

/// Where the player finished on a season's board.
struct LeagueSeasonResultData {
    /// The player's place, and their raw weekly score.
    struct PlayerEntry {
        int position = 0;
        std::int64_t score = 0;
    };

    PlayerEntry playerEntry;
    int totalPlayers = 0;

    /// The share of the board that is ahead of the player, from 0 to 1.
    float percent() const {
        const auto ahead = static_cast<float>(playerEntry.position - 1);
        return totalPlayers <= 0 ? 1.0f : std::clamp(ahead / static_cast<float>(totalPlayers), 0.0f, 1.0f);
    }
};

/// A season's result, with the data whenever the player was found on its board.
struct LeagueSeasonOutcome {
    LeagueSeasonResult result = LeagueSeasonResult::NotPresentedInSeason;
    std::optional<LeagueSeasonResultData> data;
};

/// The player's league and season, which live in their progress. No call joins a season by an untrusted clock.
class ILeaguesService {
public:
    virtual ~ILeaguesService() = default;

    /// From 1 to MaxLeagueLevel, whatever is stored.
    virtual int CurrentLeagueLevel() const = 0;
    virtual int MaxLeagueLevel() const = 0;
    virtual const LeagueInfo& CurrentLeagueInfo() const = 0;

    /// Both also join the current season. False when there is no such league.
    virtual bool TryPromote() = 0;
    virtual bool TryDemote() = 0;
    virtual void EnsureJoinedCurrentSeason() = 0;
    /// For debug pages, to bring the end of a season about.
    virtual void SetSeasonToPrevious() = 0;

    /// Reads last week's board of the player's league. It changes nothing.
    virtual Task<LeagueSeasonOutcome> ProcessLastSeason() = 0;
    /// Books the joined season as over.
    virtual void CommitSeasonCompletion(bool passed) = 0;

    /// Each with its level.
    virtual std::vector<std::pair<int, LeagueInfo>> AllLeagues() const = 0;
};

}  // namespace Tandwick
