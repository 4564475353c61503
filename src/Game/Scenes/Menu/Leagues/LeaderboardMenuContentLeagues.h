#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Scene/BoundEvent.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentManager.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentStanding.h"

namespace Tandwick {

class ILeaguesService;
class LeaderboardMenuHeaderLeagues;
class LeaderboardMenuLeagueRewards;
class LeaguesInfoView;

/// The Weekly tab: the player's league with its badges, countdown and promotion rule, the rewards panel, and the
/// week's board of the league without the scores that the days played so far cannot reach.
class LeaderboardMenuContentLeagues final : public LeaderboardMenuContentStanding {
public:
    /// The board has loaded and the list is about to be filled.
    BoundEvent<> onShown;
    BoundEvent<> onLeaguesButtonClick;

    void DisableVisuals() override;
    void CleanUp() override;
    /// While the rewards panel is open, the list stands still under it.
    void SetHideEntriesAndFreeze(bool hidden);

    /// `weekday` counts Monday as 1 and Sunday as 7.
    static LeaderboardStanding FilterAnomaliesAway(const LeaderboardStanding& info, int weekday,
                                                   PlayerProgress& player);
    static bool IsScoreValidForWeekday(std::int64_t score, int weekday);
    /// The weekday of the week whose board is open: the board turns at 02:00, so a Monday night is still Sunday.
    static int BoardWeekday(DateTime now);

private:
    void OnCreate() override;
    ILeaderboard& Board() const override;
    std::optional<std::int64_t> ProvisionalScore(DateTime now) const override;
    void SetUpSharing(LeaderboardMenuContentManager& content, DateTime now) override;
    float CreateHeader(SceneObject& container, DateTime now) override;
    LeaderboardStanding Filter(const LeaderboardStanding& info, DateTime now) const override;
    void InitRow(LeaderboardMenuEntry& row, const LeaderboardEntry& entry, int index) const override;
    void OnBoardLoaded() override { onShown.Emit(); }

    Template<LeaderboardMenuHeaderLeagues> m_headerTemplate;
    Template<LeaderboardMenuLeagueRewards> m_rewardsTemplate;
    Ref<LeaguesInfoView> m_leaguesInfoView;
    std::vector<Color> m_leagueColors;
    std::vector<Color> m_frameLeagueColors;
    float m_colorAlphaStep = 0.25f;
    int m_coloredRowsCount = 3;

    bool m_hiddenAndFrozen = false;
    /// What the list said before the rewards panel covered it.
    LeaderboardMenuContentManager::SpecialState m_stateUnderPanel = LeaderboardMenuContentManager::SpecialState::None;
    Ref<LeaderboardMenuContentManager> m_currentContent;
    const ILeaguesService* m_leagues = nullptr;

    COMPONENT(LeaderboardMenuContentLeagues, LeaderboardMenuContentStanding,
              (m_headerTemplate, m_rewardsTemplate, m_leaguesInfoView, m_leagueColors, m_frameLeagueColors,
               m_colorAlphaStep, m_coloredRowsCount, onShown, onLeaguesButtonClick))
};

}  // namespace Tandwick
