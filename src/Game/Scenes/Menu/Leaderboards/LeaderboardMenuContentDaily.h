#pragma once

#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentStanding.h"

namespace Tandwick {

class LeaderboardMenuHeaderDaily;

/// The tab of today's level: the completed board after the filter that drops impossible scores and implausibly fast
/// times, under the day's countdown. The share button shares today's result once the level is completed.
class LeaderboardMenuContentDaily final : public LeaderboardMenuContentStanding {
public:
    static LeaderboardStanding FilterCheatersAway(const LeaderboardStanding& info, PlayerProgress& player);

private:
    ILeaderboard& Board() const override;
    std::optional<std::int64_t> ProvisionalScore(DateTime now) const override;
    void SetUpSharing(LeaderboardMenuContentManager& content, DateTime now) override;
    float CreateHeader(SceneObject& container, DateTime now) override;
    LeaderboardStanding Filter(const LeaderboardStanding& info, DateTime) const override {
        return FilterCheatersAway(info, *m_player);
    }
    bool ShowsPercentile(const LeaderboardStanding& info) const override;

    Template<LeaderboardMenuHeaderDaily> m_headerEntryTemplate;

    COMPONENT(LeaderboardMenuContentDaily, LeaderboardMenuContentStanding, (m_headerEntryTemplate))
};

/// Creates the header of a day's board: the day of today's level, counting down to the next level.
float CreateDailyHeader(const Template<LeaderboardMenuHeaderDaily>& headerTemplate, SceneObject& container,
                        const LevelPackRegistry& registry, DateTime now);
/// Marks the visit's record as shared, for a share that went through.
void TrackShared(const Component& tab, bool shared);

}  // namespace Tandwick
