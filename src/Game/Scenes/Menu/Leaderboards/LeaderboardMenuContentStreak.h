#pragma once

#include "Game/Orvane/Leaderboards/Scores/LeaderboardStreakScore.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentStanding.h"

namespace Tandwick {

class LeaderboardMenuHeaderDaily;

/// The tab of win streaks: each player's daily and medal streak, without the streaks longer than the calendar
/// allows or that no streaks pack to. The share button shares the player's streaks.
class LeaderboardMenuContentStreak final : public LeaderboardMenuContentStanding {
public:
    static LeaderboardStanding FilterCheatersAway(const LeaderboardStanding& info, const LevelPackRegistry& registry,
                                                  const LevelDescription& today, PlayerProgress& player);

private:
    LeaderboardStreakScore CurrentStreaks(DateTime now) const;
    ILeaderboard& Board() const override;
    std::optional<std::int64_t> ProvisionalScore(DateTime now) const override;
    void SetUpSharing(LeaderboardMenuContentManager& content, DateTime now) override;
    float CreateHeader(SceneObject& container, DateTime now) override;
    LeaderboardStanding Filter(const LeaderboardStanding& info, DateTime now) const override;

    Template<LeaderboardMenuHeaderDaily> m_headerEntryTemplate;

    COMPONENT(LeaderboardMenuContentStreak, LeaderboardMenuContentStanding, (m_headerEntryTemplate))
};

}  // namespace Tandwick
