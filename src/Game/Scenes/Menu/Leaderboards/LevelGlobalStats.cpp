/*
 * Loads the global share for today's card and reveals it through LevelGlobalStatsView. Initialize
 * starts SetUp, which fetches the player counts, waits until the card has appeared, then puts the
 * view into the one state picked from progress and counts. Two flags in the shared MenuContext
 * tell MenuStatsBlock that this block is loading or showing, and its badge cycle stays reset while
 * either is up.
 */
#include "Game/Scenes/Menu/Leaderboards/LevelGlobalStats.h"

#include "Engine/Tasks/Wait.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Scenes/Menu/Carousel/MenuNotepadAnimationHelper.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuController.h"
#include "Game/Scenes/Menu/Leaderboards/LevelGlobalStatsView.h"
#include "Game/Scenes/Shared/MenuContext.h"
#include "Game/Services/LevelStats/LevelStats.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LevelGlobalStats);

namespace {

/// However the card's own appearance goes, the block shows after this long.
constexpr float kLatestAppearanceSeconds = 2.0f;

/// Clears the loading flag however a set-up ends.
struct LoadingFlag {
    explicit LoadingFlag(MenuContext& context) { context.IsLoadingGlobalStats = true; }
    // Looks the context up again, since a set-up can also end while its owner is being torn down,
    // when the service may be gone.
    ~LoadingFlag() {
        if (auto* context = Services::TryGet<MenuContext>()) {
            context->IsLoadingGlobalStats = false;
        }
    }
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;
};

}  // namespace

void LevelGlobalStats::OnCreate() {
    m_context = &Services::Get<MenuContext>();
    m_globalStatsView->Object().SetActive(false);
    m_globalStatsView->onButtonClick = [this] { OpenDailyLeaderboard(); };
    // The helper is optional: without it only the timer of AppearAfterAWhile marks the card as
    // appeared.
    if (m_menuNotepadAnimationHelper) {
        m_menuNotepadAnimationHelper->onLevelPreviewAppeared.Connect(*this, [this] { m_isAppeared = true; });
    }
}

void LevelGlobalStats::Initialize(const LevelDescription& level, PlayerProgress& player, DateTime now) {
    // Both flags drop before the validity check, so an invalid level does not hold back the menu's
    // badges.
    m_context->IsLoadingGlobalStats = false;
    m_context->IsShowingGlobalStats = false;
    m_levelDescription = level;
    if (!level.isValid()) {
        return;
    }
    m_setUp = RunUntilDestroyed(SetUp(level, player, now));
}

// The level is copied into the task, but the player is held by reference across the waits and must
// outlive it.
Task<> LevelGlobalStats::SetUp(LevelDescription level, PlayerProgress& player, DateTime now) {
    // Stays up until the task ends, the wait for the card included. ShowView raises the showing
    // flag before this one drops, so the badges find no gap between the two.
    const LoadingFlag loading(*m_context);
    if (!Services::TryGet<OrvaneLeaderboards>()) {
        Log::Error("[LevelGlobalStats] OrvaneLeaderboards is null! Cannot retrieve leaderboard data.");
        co_return;
    }
    // Started before the load so that both run side by side: if the counts take three seconds, the
    // limit has already passed and the wait below ends at once.
    RunUntilDestroyed(AppearAfterAWhile());
    const LevelStats::PlayerCounts counts =
        co_await LevelStats::LoadCountsUnlessJustStarted(level, player.GetProgress(), now);
    co_await Until([this] { return IsAppeared(); });
    const LevelStats::GlobalStats stats = LevelStats::SelectState(player.GetProgress(), level, counts);
    using State = LevelStats::GlobalStats::State;
    switch (stats.state) {
        case State::Hidden:
            co_return;
        case State::NotCompleted:
            m_globalStatsView->SetNotCompletedState();
            ShowView();
            co_return;
        case State::SomePlayersCompleted:
            m_globalStatsView->SetSomePlayersCompletedState(stats.percentage, stats.difficulty);
            ShowView();
            co_return;
        case State::Changed:
            // The view is shown first here because its Show() stops animations and would cancel
            // the count that the next call starts.
            ShowView();
            m_globalStatsView->SetSomePlayersCompletedStateChanged(stats.previousPercentage, stats.percentage,
                                                                   stats.difficulty);
            co_return;
    }
}

Task<> LevelGlobalStats::AppearAfterAWhile() {
    co_await Seconds(kLatestAppearanceSeconds);
    m_isAppeared = true;
}

void LevelGlobalStats::ShowView() {
    m_globalStatsView->Object().SetActive(true);
    m_globalStatsView->Show(false);
    m_isShown = true;
    m_context->IsShowingGlobalStats = true;
}

void LevelGlobalStats::HideGlobalStatsView() {
    // The object stays active; only the view's animator is told to hide it.
    m_globalStatsView->Hide();
    m_isShown = false;
    m_context->IsShowingGlobalStats = false;
}

void LevelGlobalStats::OpenDailyLeaderboard() {
    // A tap during a scene load is dropped, not kept for later.
    if (Scenes::IsSomeSceneCurrentlyLoading()) {
        return;
    }
    OpenLeaderboardMenu(LeaderboardMenuTab::Daily, LeaderboardEventParams::FromMain());
}

}  // namespace Tandwick
