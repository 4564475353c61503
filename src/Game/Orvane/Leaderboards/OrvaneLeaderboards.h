#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Game/Orvane/Leaderboards/Leaderboard.h"
#include "Game/Orvane/Leaderboards/ProgressScores.h"

namespace Tandwick {

class ILeaguesService;
class LeaderboardModel;
class LevelPackRegistry;
class LiveEventsManager;
class PlayerProgress;

namespace Orvane {
class IPlatform;
}

/// The game's eight boards, which it also makes known to the platform. They forget all when the player changes.
/// The leagues and the live events name some of them.
class OrvaneLeaderboards {
public:
    OrvaneLeaderboards(const LiveEventsManager& events, PlayerProgress& player, const LevelPackRegistry& registry,
                       Orvane::IPlatform& platform, const ILeaguesService& leagues);

    /// Everyone who has started today's level, and those who passed it with all its stars or at all.
    LeaderboardInt& leaderboardTodayLevelLaunched() { return m_launched; }
    LeaderboardLevel& leaderboardTodayLevelCompletedAllStars() { return m_allStars; }
    LeaderboardLevel& leaderboardTodayLevelCompleted() { return m_completed; }
    /// The board of the player's league.
    LeaderboardWeekly& leaderboardCurrentWeek() { return m_week; }
    LeaderboardStreak& leaderboardTodayStreak() { return m_streak; }
    LeaderboardEvent& leaderboardEvent() { return m_event; }
    LeaderboardEvent& friendsEventLeaderboard() { return m_friendsEvent; }
    LeaderboardInt& friendsQuestLeaderboard() { return m_friendsQuest; }

    std::array<ILeaderboard*, 8> All();
    /// One for each board on the platform, so one for each league.
    const std::vector<std::shared_ptr<LeaderboardModel>>& registeredModels() const { return m_models; }

    void ResetCache();

private:
    std::shared_ptr<ILeaderboardModel> CreateModel(Orvane::BoardDefinition board);
    std::shared_ptr<ILeaderboardModel> CreateEventModel(std::string name, std::string statName, bool friendsOnly);
    std::shared_ptr<ILeaderboardModel> CreateLeaguesModel(const ILeaguesService& leagues);

    /// Before the boards, which are made from them.
    const LiveEventsManager& m_events;
    Orvane::IPlatform& m_platform;
    ProgressScores m_scores;
    /// Before the boards, which fill it as they are made.
    std::vector<std::shared_ptr<LeaderboardModel>> m_models;
    LeaderboardInt m_launched;
    LeaderboardLevel m_allStars;
    LeaderboardLevel m_completed;
    LeaderboardWeekly m_week;
    LeaderboardStreak m_streak;
    LeaderboardEvent m_event;
    LeaderboardEvent m_friendsEvent;
    LeaderboardInt m_friendsQuest;
    Subscription m_subscription;
};

}  // namespace Tandwick
