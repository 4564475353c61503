#pragma once

#include "Engine/Tasks/TaskLock.h"
#include "Game/Orvane/Leaderboards/ILeaderboardModel.h"

namespace Tandwick {

/// The model of one fixed board. It does one thing at a time, and tries each three times without a pause.
class LeaderboardModel final : public ILeaderboardModel {
public:
    explicit LeaderboardModel(Orvane::BoardDefinition definition) : m_definition(std::move(definition)) {}

    const Orvane::BoardDefinition& definition() const override { return m_definition; }
    Task<bool> Submit(int score) override;
    Task<LeaderboardStanding> LoadLeaderboardInfo(bool previous) override;

private:
    Task<LeaderboardStanding> GetLeaderboardInfoAsync(bool previous);

    Orvane::BoardDefinition m_definition;
    TaskLock m_lock;
};

}  // namespace Tandwick
