#pragma once

#include <optional>
#include <vector>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Scene/BoundEvent.h"
#include "Engine/Tasks/Scope.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class ILeaderboard;
class ILeaguesService;
class LeagueStatusBadgeView;
class LocalizedText;
class LocalizedTextWithArguments;
class LocalizedTimeComponent;

/// The top of the leagues tab: the league's name, a badge for every league, the time left in the season and what it
/// takes to be promoted, which shows only once the board has enough players for the season to count. The countdown
/// reads the trusted clock at each frame, for the debug pages may replace it while the tab shows.
class LeaderboardMenuHeaderLeagues final : public Component {
public:
    BoundEvent<> infoButtonClick;

    /// Starts; the promotion line follows the board once it has loaded.
    void Init(ILeaderboard& leaderboard, const ILeaguesService& leagues, DateTime now);
    void OnInfoButtonPressed() { infoButtonClick.Emit(); }

private:
    void OnLateUpdate() override;
    /// The board belongs to the platform's set, which outlives every screen.
    Task<> FollowBoard(ILeaderboard* leaderboard);
    void ShowDays(TimeSpan remaining);
    void SetTexts(bool showPromotion);

    std::vector<Ref<LeagueStatusBadgeView>> m_badges;
    Ref<LocalizedTimeComponent> m_lastDayTime;
    Ref<SceneObject> m_hoursRoot;
    Ref<LocalizedTextWithArguments> m_daysText;
    Ref<SceneObject> m_daysRoot;
    Ref<LocalizedText> m_title;
    Ref<LocalizedTextWithArguments> m_notEnoughPlayersText;
    Ref<LocalizedTextWithArguments> m_percentToBePromotedText;
    TextId m_notEnoughPlayersIdentifier;
    TextId m_notEnoughPlayersLastLeagueIdentifier;
    TextId m_percentToBePromotedIdentifier;
    TextId m_percentToBePromotedLastLeagueIdentifier;

    const ILeaguesService* m_leagues = nullptr;
    DateTime m_seasonEndTime;
    /// Whole days on show; none while the hours are.
    std::optional<int> m_shownDays;

    COMPONENT(LeaderboardMenuHeaderLeagues, Component,
              (m_badges, m_lastDayTime, m_hoursRoot, m_daysText, m_daysRoot, m_title, m_notEnoughPlayersText,
               m_percentToBePromotedText, m_notEnoughPlayersIdentifier, m_notEnoughPlayersLastLeagueIdentifier,
               m_percentToBePromotedIdentifier, m_percentToBePromotedLastLeagueIdentifier, infoButtonClick),
              (OnInfoButtonPressed))
};

/// A league's promoted share as whole percent, rounded half to even.
int PromotedPercent(float promotedPlayerPercent);

}  // namespace Tandwick
