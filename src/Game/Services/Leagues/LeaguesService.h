#pragma once

#include "Game/Services/Leagues/ILeaguesService.h"

namespace Tandwick {

class PlayerProgress;

/// The leagues of LeaguesConfig, on the platform's weekly boards.
class LeaguesService : public ILeaguesService {
public:
    explicit LeaguesService(PlayerProgress& player) : m_player(player) {}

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

    PlayerProgress& m_player;
};

/// Takes the place of the leagues service while content is being made, so that any end of a season can be staged.
class EditorLeaguesServiceDecorator final : public LeaguesService {
public:
    using LeaguesService::LeaguesService;

    Task<LeagueSeasonOutcome> ProcessLastSeason() override;

    bool MockLeagueResults = true;
    bool SimulateUnavailable = false;
    LeagueSeasonOutcome LastLeagueResultsReturnValue{.data = LeagueSeasonResultData()};
};

}  // namespace Tandwick
