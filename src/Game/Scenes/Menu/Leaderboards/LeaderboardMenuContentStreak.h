#pragma once

#include "Game/Orvane/Leaderboards/Scores/LeaderboardStreakScore.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentStanding.h"

namespace Tandwick {

class LeaderboardMenuHeaderDaily;
class OrvaneLeaderboards;

/// The tab of win streaks: each player's daily and medal streak, without the streaks longer than the calendar
/// allows or that no streaks pack to. The share button shares the player's streaks.
class LeaderboardMenuContentStreak final : public LeaderboardMenuContentStanding {
public:
    static LeaderboardStanding FilterCheatersAway(const LeaderboardStanding& info, const LevelPackRegistry& registry,
                                                  const LevelDescription& today, PlayerProgress& player);

private:
    void OnCreate() override;
    LeaderboardStreakScore CurrentStreaks() const;
    ILeaderboard& Board() const override;
    std::optional<std::int64_t> ProvisionalScore() const override;
    void SetUpSharing(LeaderboardMenuContentManager& content) override;
    float CreateHeader(SceneObject& container) override;
    LeaderboardStanding Filter(const LeaderboardStanding& info) const override;

    Template<LeaderboardMenuHeaderDaily> m_headerEntryTemplate;
    OrvaneLeaderboards* m_boards = nullptr;

    COMPONENT(LeaderboardMenuContentStreak, LeaderboardMenuContentStanding, (m_headerEntryTemplate))
};

}  // namespace Tandwick
