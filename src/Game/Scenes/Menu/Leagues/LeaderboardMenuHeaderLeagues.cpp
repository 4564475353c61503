/*
 * Shows the player's league, its promotion rule and the time left in the season. Init sets the
 * badges and texts at once and starts FollowBoard, which corrects the promotion line when the
 * board's player count arrives. OnLateUpdate then drives the countdown, showing days while at
 * least one is left and a running time after that.
 */
#include "Game/Scenes/Menu/Leagues/LeaderboardMenuHeaderLeagues.h"

#include <cmath>

#include "Game/MoreLocalization/LocalizedTimeComponent.h"
#include "Game/Orvane/Leaderboards/Leaderboard.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuHeaderDaily.h"
#include "Game/Scenes/Menu/Leagues/LeagueStatusBadgeView.h"
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Game/Services/Leagues/LeaguesExtensions.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuHeaderLeagues);

namespace {

constexpr std::string_view kMoreThanOneDay = "MORE_ONE_DAY_LEAGUE";
constexpr std::string_view kMoreThanTwoDays = "MORE_TWO_DAYS_LEAGUE";

bool IsTopLeague(const ILeaguesService& leagues) {
    return leagues.CurrentLeagueLevel() == leagues.MaxLeagueLevel();
}

}  // namespace

int PromotedPercent(float promotedPlayerPercent) {
    // A share of 0.25 gives 25, and 0.125 gives 12, as 12.5 lies halfway and goes to the even
    // number.
    return static_cast<int>(std::nearbyint(promotedPlayerPercent * 100.0f));
}

void LeaderboardMenuHeaderLeagues::Init(ILeaderboard& leaderboard, const ILeaguesService& leagues, DateTime now) {
    m_leagues = &leagues;
    m_seasonEndTime = LeaguesExtensions::GetNextSeasonStartDate(now);
    const int selected = m_leagues->CurrentLeagueLevel() - 1;
    for (int index = 0; index < static_cast<int>(m_badges.size()); ++index) {
        using State = LeagueStatusBadgeView::State;
        // At level 3 the badge at index 2 is selected, those at 0 and 1 are unlocked and the later
        // ones locked.
        m_badges[index]->SetState(index == selected  ? State::Selected
                                  : index < selected ? State::Unlocked
                                                     : State::Locked);
    }
    // The promotion rule is shown until the board has loaded and its player count is known.
    SetTexts(true);
    RunUntilDestroyed(FollowBoard(&leaderboard));
}

Task<> LeaderboardMenuHeaderLeagues::FollowBoard(ILeaderboard* leaderboard) {
    const LeaderboardStanding info = co_await leaderboard->GetLeaderboardInfoTaskCached();
    // Reaching the threshold exactly is enough.
    SetTexts(info.totalPlayersCount >= m_leagues->CurrentLeagueInfo().PlayerCountThreshold);
}

void LeaderboardMenuHeaderLeagues::SetTexts(bool showPromotion) {
    const LeagueInfo& league = m_leagues->CurrentLeagueInfo();
    const bool top = IsTopLeague(*m_leagues);
    m_title->SetIdentifier(league.LeagueNameIdentifier);
    // Both texts are filled each time and only one is made visible; the top league has its own
    // wording for each.
    m_percentToBePromotedText->UpdateIdentifierAndArguments(
        top ? m_percentToBePromotedLastLeagueIdentifier : m_percentToBePromotedIdentifier,
        PromotedPercent(league.PromotedPlayerPercent));
    m_notEnoughPlayersText->UpdateIdentifierAndArguments(
        top ? m_notEnoughPlayersLastLeagueIdentifier : m_notEnoughPlayersIdentifier, league.PlayerCountThreshold);
    m_percentToBePromotedText->Object().SetActive(showPromotion);
    m_notEnoughPlayersText->Object().SetActive(!showPromotion);
}

void LeaderboardMenuHeaderLeagues::OnLateUpdate() {
    const TimeSpan remaining = TimeLeftUntil(m_seasonEndTime, Services::Get<ProtectedTime>().UtcNow());
    if (remaining < TimeSpan::FromDays(1)) {
        m_daysRoot->SetActive(false);
        // The text is set again only when the whole second changes, not at every frame.
        if (!SameWholeSeconds(m_lastDayTime->time(), remaining)) {
            m_lastDayTime->SetTime(remaining);
        }
        // In the last second, and after the end, neither the days nor the time is shown.
        m_hoursRoot->SetActive(m_lastDayTime->time() >= TimeSpan::FromSeconds(1));
        // Forgetting the days makes ShowDays write its text again if the clock is replaced and a
        // day or more is left once more.
        m_shownDays.reset();
        return;
    }
    m_hoursRoot->SetActive(false);
    m_daysRoot->SetActive(true);
    ShowDays(remaining);
}

void LeaderboardMenuHeaderLeagues::ShowDays(TimeSpan remaining) {
    // An empty m_shownDays equals no number, so the first call always writes.
    if (m_shownDays == remaining.Days()) {
        return;
    }
    m_shownDays = remaining.Days();
    // With 1 day and 23 hours left the text takes no number; with 3 days and 5 hours it gets 3.
    if (remaining < TimeSpan::FromDays(2)) {
        m_daysText->UpdateIdentifierAndArguments(TextId(kMoreThanOneDay), std::vector<std::string>{});
    } else {
        m_daysText->UpdateIdentifierAndArguments(TextId(kMoreThanTwoDays), remaining.Days());
    }
}

}  // namespace Tandwick
