/*
 * Connects the leagues tab, the menu's animation helper and the page about leagues. Opening
 * prepares the page and starts the helper's appearance; once that reports its end, the elements
 * pop in, and the last of them makes the hide button usable. Hiding runs the helper's
 * disappearance, and only its end deactivates the page.
 */
#include "Game/Scenes/Menu/Leagues/LeaguesInfoController.h"

#include "Engine/Tasks/Wait.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuAnimationHelper.h"
#include "Game/Scenes/Menu/Leagues/LeaderboardMenuContentLeagues.h"
#include "Game/Scenes/Menu/Leagues/LeaguesInfoView.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaguesInfoController);

void LeaguesInfoController::OnCreate() {
    m_leaguesInfoView->Object().SetActive(false);
    m_leaguesContent->onLeaguesButtonClick.Connect(*this, &LeaguesInfoController::Open);
    m_leaguesContent->onShown.Connect(*this, [this] { m_leaguesContentShown = true; });
    m_animationHelper->onLeaderboardMenuAppeared.Connect(*this, [this] { m_leaderboardAppeared = true; });
    m_animationHelper->onLeagueInfoAppeared.Connect(*this, [this] { m_leaguesInfoView->PlayElementsAnimation(); });
    m_animationHelper->onLeagueInfoDisappeared.Connect(*this, [this] { m_leaguesInfoView->Object().SetActive(false); });
    m_leaguesInfoView->onHideClick.Connect(*this, &LeaguesInfoController::OnHideClicked);
    m_player = &Services::Get<PlayerProgress>();
    m_infoPassed = m_player->GetProgress().leaguesInfoPassed;
    if (!m_infoPassed) {
        RunUntilDestroyed(OpenWhenReady());
    }
}

// The two signals may come in either order, so each sets a flag that stays set, and the page opens
// once both are there.
Task<> LeaguesInfoController::OpenWhenReady() {
    co_await Until([this] { return m_leaderboardAppeared && m_leaguesContentShown; });
    Open();
}

void LeaguesInfoController::Open() {
    // The page is reset before it is activated, so a second opening starts with no elements
    // visible, the button disabled and Hide working again.
    m_leaguesInfoView->SetHideButtonEnabled(false);
    m_leaguesInfoView->SetElementsInvisible();
    m_leaguesInfoView->ResetHiding();
    m_leaguesInfoView->Object().SetActive(true);
    m_animationHelper->PlayLeagueInfoAppearance();
}

void LeaguesInfoController::OnHideClicked() {
    m_animationHelper->PlayLeagueInfoDisappearance();
    // Saved on the press rather than after the animation, so leaving during it does not bring the
    // page back by itself.
    m_player->GetProgress().leaguesInfoPassed = true;
    m_player->CommitProgress();
}

}  // namespace Tandwick
