#pragma once

#include <optional>

#include "Game/Orvane/Leaderboards/Leaderboard.h"

namespace Tandwick {

class GameProgress;
class LevelPackRegistry;
class LiveEventsManager;
class PlayerProgress;
class ProtectedTime;

/// What the player's progress says that they have scored in the running period of each board, if anything.
class ProgressScores final {
public:
    ProgressScores(PlayerProgress& player, const LevelPackRegistry& registry, const LiveEventsManager& events)
        : m_player(player), m_registry(registry), m_events(events) {}

    /// The best try of today's level, once it is passed.
    std::optional<LeaderboardLevelScore> TodayLevel(const ProtectedTime& clock) const;
    std::optional<LeaderboardLevelScore> TodayLevelAllStars(const ProtectedTime& clock) const;
    std::optional<LeaderboardIntScore> TodayLaunched(const ProtectedTime& clock) const;
    std::optional<LeaderboardStreakScore> TodayStreak(const ProtectedTime& clock) const;
    std::optional<LeaderboardWeeklyScore> Week(const ProtectedTime& clock) const;
    std::optional<LeaderboardEventScore> Event(const ProtectedTime& clock) const;
    std::optional<LeaderboardQuestScore> Quest(const ProtectedTime& clock) const;

private:
    std::optional<LeaderboardLevelScore> TodayLevel(const GameProgress& progress, const ProtectedTime& clock) const;

    PlayerProgress& m_player;
    const LevelPackRegistry& m_registry;
    const LiveEventsManager& m_events;
};

}  // namespace Tandwick
