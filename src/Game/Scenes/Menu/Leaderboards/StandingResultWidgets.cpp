/*
 * Fills two lines of the score card, one from this week's league board and one from a board built
 * out of the friends list. Load starts the fetch and sets m_started, IsReady and SomeErrorHappened
 * then poll the service's state, and UpdateView writes the text. Neither widget keeps a copy of
 * the standing, so UpdateView shows what the services hold at that moment.
 */
#include "Game/Scenes/Menu/Leaderboards/StandingResultWidgets.h"

#include <algorithm>

#include "Engine/Ui/Image.h"
#include "Game/Orvane/Leaderboards/LeaderboardsExtensions.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/Leaderboards/PercentageText.h"
#include "Game/Services/Friends/FriendsExtensions.h"
#include "Game/Services/Friends/IFriendsService.h"
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Modules/Localization/Localization.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LeagueStandingResultWidget);
REGISTER_COMPONENT(FriendsStandingResultWidget);

namespace {

LeaderboardService& WeekService() {
    return Services::Get<OrvaneLeaderboards>().leaderboardCurrentWeek().service();
}

IFriendsService& Friends() {
    return Services::Get<IFriendsService>();
}

}  // namespace

void LeagueStandingResultWidget::Load(const LevelDescription&) {
    m_started = true;
    RunUntilDestroyed(
        LeaderboardsExtensions::SyncWithRetry(Services::Get<OrvaneLeaderboards>().leaderboardCurrentWeek()));
}

bool LeagueStandingResultWidget::IsReady() {
    return m_started && WeekService().IsSynced();
}

// Until Load has run this reports an error while IsReady reports false, so a widget that was never
// loaded does not pass for one still loading.
bool LeagueStandingResultWidget::SomeErrorHappened() {
    return !m_started || WeekService().IsError();
}

void LeagueStandingResultWidget::UpdateView() {
    const auto& leagues = Services::Get<ILeaguesService>();
    const std::string leagueName = Localization::GetTranslation(leagues.CurrentLeagueInfo().LeagueNameIdentifier);
    m_leagueIcon->sprite = LeaguesConfig::instance().GetLeagueIcon(leagues.CurrentLeagueLevel());
    const LeaderboardStanding& info = WeekService().info();
    // A rank of zero or less is taken as no place on the board. The icon is set before this check,
    // so it shows in both cases.
    if (info.self.rank <= 0) {
        m_message->UpdateIdentifierAndArguments(m_unrankedIdentifier, leagueName);
        return;
    }
    m_message->UpdateIdentifierAndArguments(
        m_rankedIdentifier, FormatPercentageText(info.progressPercentage(), m_outlineMaterial, m_percentageFontSize),
        leagueName);
}

void FriendsStandingResultWidget::Load(const LevelDescription&) {
    m_started = true;
    // A list that is already synced is used as it is; in any other state, an error included, a
    // sync starts.
    if (Friends().status() != ServiceStatus::Synced) {
        RunUntilDestroyed(Friends().Sync());
    }
}

bool FriendsStandingResultWidget::IsReady() {
    return m_started && Friends().status() == ServiceStatus::Synced;
}

bool FriendsStandingResultWidget::SomeErrorHappened() {
    return !m_started || Friends().status() == ServiceStatus::Error;
}

void FriendsStandingResultWidget::UpdateView() {
    const std::vector<LeaderboardEntry> board = FriendsExtensions::CreateLeaderboard(Friends());
    const std::string& playerId = Services::Get<OrvaneController>().PlayerId();
    const auto own = std::ranges::find(board, playerId, &LeaderboardEntry::playerId);
    // The end check must come before the place is counted from own.
    if (Friends().list().empty() || own == board.end()) {
        m_message->UpdateIdentifierAndArguments(m_noFriendsIdentifier, std::vector<std::string>{});
        return;
    }
    // The place is the row's index plus one, so index 2 gives place 3, out of a total that counts
    // the player too.
    const int place = static_cast<int>(own - board.begin()) + 1;
    m_message->UpdateIdentifierAndArguments(m_placeIdentifier, FormatPositionText(place, m_outlineMaterial, m_fontSize),
                                            static_cast<int>(board.size()));
}

}  // namespace Tandwick
