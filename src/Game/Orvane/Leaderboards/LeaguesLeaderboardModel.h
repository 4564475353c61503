/*
 * Forwards each call to the model of the player's current league, so that one weekly board follows
 * the player between leagues. The level is looked up anew every time.
 */
#pragma once

#include <map>
#include <memory>

#include "Game/Orvane/Leaderboards/ILeaderboardModel.h"
#include "Game/Services/Leagues/ILeaguesService.h"

namespace Tandwick {

/// Stands for the weekly board of whichever league the player is in at the moment of each call.
class LeaguesLeaderboardModel final : public ILeaderboardModel {
public:
    using ModelsByLevel = std::map<int, std::shared_ptr<ILeaderboardModel>>;

    LeaguesLeaderboardModel(const ILeaguesService& leaguesService, ModelsByLevel levelToModelMap)
        : m_leaguesService(leaguesService), m_levelToModelMap(std::move(levelToModelMap)) {}

    const Orvane::BoardDefinition& definition() const override { return Current().definition(); }
    // The model is chosen when the call is made, so a league change during the task does not
    // redirect it.
    Task<bool> Submit(int score) override { return Current().Submit(score); }
    Task<LeaderboardStanding> LoadLeaderboardInfo(bool previous) override {
        return Current().LoadLeaderboardInfo(previous);
    }

private:
    // `at` throws std::out_of_range for a level without a model, so the map must cover every level
    // that the service can report.
    ILeaderboardModel& Current() const { return *m_levelToModelMap.at(m_leaguesService.CurrentLeagueLevel()); }

    const ILeaguesService& m_leaguesService;
    ModelsByLevel m_levelToModelMap;
};

}  // namespace Tandwick
