#pragma once

#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentStanding.h"

namespace Tandwick {

class LeaderboardMenuHeaderDaily;
class OrvaneLeaderboards;

/// The tab of today's level: the completed board after the filter that drops impossible scores and implausibly fast
/// times, under the day's countdown. The share button shares today's result once the level is completed.
class LeaderboardMenuContentDaily final : public LeaderboardMenuContentStanding {
public:
    static LeaderboardStanding FilterCheatersAway(const LeaderboardStanding& info, PlayerProgress& player);

private:
    void OnCreate() override;
    ILeaderboard& Board() const override;
    std::optional<std::int64_t> ProvisionalScore() const override;
    void SetUpSharing(LeaderboardMenuContentManager& content) override;
    float CreateHeader(SceneObject& container) override;
    LeaderboardStanding Filter(const LeaderboardStanding& info) const override {
        return FilterCheatersAway(info, *m_player);
    }
    bool ShowsPercentile(const LeaderboardStanding& info) const override;

    Template<LeaderboardMenuHeaderDaily> m_headerEntryTemplate;
    OrvaneLeaderboards* m_boards = nullptr;

    COMPONENT(LeaderboardMenuContentDaily, LeaderboardMenuContentStanding, (m_headerEntryTemplate))
};

/// Creates the header of a day's board: the level's day, counting down to the next level.
float CreateDailyHeader(const Template<LeaderboardMenuHeaderDaily>& headerTemplate, SceneObject& container,
                        const LevelDescription& today);
/// Marks the visit's record as shared, for a share that went through.
void TrackShared(const Component& tab, bool shared);

}  // namespace Tandwick
