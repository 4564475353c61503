#pragma once

#include <string>

#include "Engine/Tasks/Task.h"
#include "Game/Orvane/Leaderboards/LeaderboardStanding.h"
#include "Platform/Orvane/Records.h"

namespace Tandwick {

/// The way to one board of the platform. It keeps nothing: LeaderboardService does.
class ILeaderboardModel {
public:
    virtual ~ILeaderboardModel() = default;

    virtual const Orvane::BoardDefinition& definition() const = 0;
    const std::string& leaderboardName() const { return definition().name; }
    /// Scores are sent to this stat, and read back through the board.
    const std::string& statName() const { return definition().statName; }

    /// Whether the platform took the raw score. Throws UnprotectedTimeException without a trusted clock.
    virtual Task<bool> Submit(int score) = 0;
    /// A failure gives an errored standing.
    virtual Task<LeaderboardStanding> LoadLeaderboardInfo(bool previous) = 0;
};

}  // namespace Tandwick
