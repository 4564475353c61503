#pragma once

#include "Game/Services/Leagues/ILeaguesService.h"

namespace Tandwick {

/// The leagues of LeaguesConfig, on the platform's weekly boards.
class LeaguesService : public ILeaguesService {
public:
    int CurrentLeagueLevel() const override;
    int MaxLeagueLevel() const override;
    const LeagueInfo& CurrentLeagueInfo() const override;

    bool TryPromote() override { return TryMoveTo(CurrentLeagueLevel() + 1); }
    bool TryDemote() override { return TryMoveTo(CurrentLeagueLevel() - 1); }
    void EnsureJoinedCurrentSeason() override;
    void SetSeasonToPrevious() override;

    Task<LeagueSeasonOutcome> ProcessLastSeason() override;
    void CommitSeasonCompletion(bool passed) override;

    std::vector<std::pair<int, LeagueInfo>> AllLeagues() const override;

private:
    bool TryMoveTo(int leagueLevel);
};

/// Takes the place of the leagues service while content is being made, so that any end of a season can be staged.
class EditorLeaguesServiceDecorator final : public LeaguesService {
public:
    Task<LeagueSeasonOutcome> ProcessLastSeason() override;

    bool MockLeagueResults = true;
    bool SimulateUnavailable = false;
    LeagueSeasonOutcome LastLeagueResultsReturnValue{.data = LeagueSeasonResultData()};
};

}  // namespace Tandwick
