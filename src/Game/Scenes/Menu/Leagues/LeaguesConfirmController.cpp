/*
 * Takes a finished season from its outcome to the screen about it, then to the main menu. The
 * outcome comes from the result held by LiveEventsResultService or, without one, from
 * ProcessLastSeason. The season is then committed, a passing player promoted, the end reported and
 * due rewards unlocked, in that order, before StateFor picks what the view tells. Each way out of
 * ShowSeason consumes the held result, and all but the Error one also join the current season.
 */
#include "Game/Scenes/Menu/Leagues/LeaguesConfirmController.h"

#include "Game/Analytics/Analytics.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardWeeklyScore.h"
#include "Game/Scenes/Menu/Leagues/LeagueResultView.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/Widgets/FlowScaleAnimation.h"
#include "Game/Scenes/Menu/Widgets/LeaveScreen.h"
#include "Game/Services/Leagues/LeagueRewardsService.h"
#include "Game/Services/Leagues/LeaguesExtensions.h"
#include "Game/Services/LiveEventsResultService.h"
#include "Game/Skins/Traces/ITracesService.h"
#include "Game/Skins/Traces/TraceSkinsConfig.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaguesConfirmController);

namespace {

// The default trace is left out of the count, so a catalogue with no other id gives true.
bool AllTraceSkinsUnlocked(const ITracesService& traces, const TraceSkinsConfig& skins) {
    for (const std::string& id : skins.GetIds()) {
        if (id != ITracesService::kDefaultTraceId && !traces.IsUnlocked(id)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// A passed season without a promotion is told by rank, with the threshold itself still inside the
// range: for a threshold of 10, position 10 gives InLastLeagueInTopRange and 11 gives
// InLastLeague. The position plays no part in the other results.
LeagueResultViewState LeaguesConfirmController::StateFor(LeagueSeasonResult result, bool promoted, bool inTopLeague,
                                                         int position, int previousLeagueThreshold) {
    using State = LeagueResultViewState;
    switch (result) {
        case LeagueSeasonResult::NotEnoughPlayers:
            return inTopLeague ? State::InLastLeagueInTopRange : State::NotEnoughPlayers;
        case LeagueSeasonResult::NotPassed:
            return inTopLeague ? State::InLastLeague : State::RemainedInCurrentLeague;
        case LeagueSeasonResult::Passed:
            if (promoted) {
                return State::Promoted;
            }
            return position <= previousLeagueThreshold ? State::InLastLeagueInTopRange : State::InLastLeague;
        // ShowSeason leaves before this call on Error and NotPresentedInSeason, so those two don't
        // reach the view as a state.
        default:
            return State::RemainedInCurrentLeague;
    }
}

void LeaguesConfirmController::OnStart() {
    LeaguesExtensions::OnLeaguesPopupOpened();
    // Stays hidden until there is something to show. LeaveForMainMenu also reads this to tell
    // whether a closing animation is needed.
    m_mainScreenContainer->SetActive(false);
    RunUntilDestroyed(ShowSeason());
}

Task<> LeaguesConfirmController::ShowSeason() {
    auto& results = Services::Get<LiveEventsResultService>();
    ILeaguesService& leagues = Services::Get<ILeaguesService>();
    LeagueSeasonOutcome outcome;
    if (results.leagueResult) {
        // Copied out of the service, so the outcome stays usable after ConsumeLeagueResult.
        outcome = *results.leagueResult;
    } else {
        // Only this path waits, so only here is the container shown early, to make the loading
        // state visible.
        m_mainScreenContainer->SetActive(true);
        m_resultView->SetLoadingState();
        outcome = co_await leagues.ProcessLastSeason();
    }

    if (outcome.result == LeagueSeasonResult::NotPresentedInSeason) {
        Log::Error("Unexpected case: player is not presented in previous season");
        leagues.EnsureJoinedCurrentSeason();
        results.ConsumeLeagueResult();
        LeaveForMainMenu();
        co_return;
    }
    if (outcome.result == LeagueSeasonResult::Error) {
        // The joined season stays the previous one, so the screen is asked for again later.
        Log::Error("Failed to fetch last league results");
        results.ConsumeLeagueResult();
        LeaveForMainMenu();
        co_return;
    }

    m_mainScreenContainer->SetActive(true);
    m_mainScreenAnimation->PlayAppearance();
    // Level and threshold are read before the commit and the promotion, since the current league
    // may be another one afterwards. The report needs both levels, and StateFor needs the
    // threshold of the league that was played.
    const int previousLevel = leagues.CurrentLeagueLevel();
    const int previousThreshold = leagues.CurrentLeagueInfo().PlayerCountThreshold;
    const bool passed = outcome.result == LeagueSeasonResult::Passed;
    leagues.CommitSeasonCompletion(passed);
    // A season that was not passed never reaches TryPromote. A passed one may still be refused,
    // and StateFor has its own answers for that.
    const bool promoted = passed && leagues.TryPromote();
    const int newLevel = leagues.CurrentLeagueLevel();
    const LeagueSeasonResultData data = outcome.data.value_or(LeagueSeasonResultData{});
    ReportSeason(promoted, previousLevel, newLevel, data.playerEntry.score);

    // Must be taken before UnlockAvailableRewards. Otherwise a player who gets the last missing
    // skin right now would count as having had them all, and the check below could skip the
    // screen.
    const bool hadEverySkin = AllTraceSkinsUnlocked(Services::Get<ITracesService>(), Services::Get<TraceSkinsConfig>());
    if (auto* rewards = Services::TryGet<LeagueRewardsService>()) {
        rewards->UnlockAvailableRewards();
    }
    const bool inTopLeague = newLevel == leagues.MaxLeagueLevel();
    // In the top league, with no promotion and no skin left to win, the result is not shown and
    // the player goes straight on.
    if (!promoted && inTopLeague && hadEverySkin) {
        leagues.EnsureJoinedCurrentSeason();
        results.ConsumeLeagueResult();
        LeaveForMainMenu();
        co_return;
    }

    const LeagueResultViewState state =
        StateFor(outcome.result, promoted, inTopLeague, data.playerEntry.position, previousThreshold);
    const LeagueInfo& league = leagues.CurrentLeagueInfo();
    m_resultView->UpdateView({
        .state = state,
        .leagueNameIdentifier = league.LeagueNameIdentifier,
        .leagueLevel = newLevel,
        .position = data.playerEntry.position,
        .totalPlayers = data.totalPlayers,
        .playersForPromotion = state == LeagueResultViewState::NotEnoughPlayers ? league.PlayerCountThreshold : 0,
        .buttonCallback = [this] { OnContinueButtonPressed(); },
    });
    leagues.EnsureJoinedCurrentSeason();
    results.ConsumeLeagueResult();
}

void LeaguesConfirmController::ReportSeason(bool promoted, int previousLeague, int newLeague,
                                            std::int64_t rawScore) const {
    // Reporting is optional: a missing service or an exception is logged, and ShowSeason carries
    // on with the rewards and the result.
    auto* analytics = Services::TryGet<Analytics>();
    if (!analytics) {
        Log::Error("Analytics service is not available");
        return;
    }
    try {
        const LeaderboardWeeklyScore week = LeaderboardWeeklyScore::DecodeRawScore(rawScore);
        // A score that does not decode to a valid week is reported as -1 for both numbers, which
        // keeps it apart from a real 0.
        const int gamesPlayed = week.isValid() ? week.daysCompleted() : -1;
        const int finalScore = week.isValid() ? week.weeklyScore : -1;
        analytics->OnLeagueEnded(promoted, previousLeague, newLeague, gamesPlayed, finalScore);
    } catch (const std::exception& problem) {
        Log::Error("Failed to post analytics event, exception: {}", problem.what());
    }
}

void LeaguesConfirmController::OnContinueButtonPressed() {
    LeaveForMainMenu();
}

// Without an animation, or with the container still hidden, the scene is switched at once.
// Otherwise the screen is left through its animation.
void LeaguesConfirmController::LeaveForMainMenu() {
    if (!m_mainScreenAnimation) {
        Log::Error("All screens are disabled. WTF?");
        Scenes::SwitchTo<MainMenuController>();
        return;
    }
    if (!m_mainScreenContainer->IsActiveInHierarchy()) {
        // Nothing was shown, so nothing has to animate away.
        Scenes::SwitchTo<MainMenuController>();
        return;
    }
    LeaveScreenFor<MainMenuController>(*m_mainScreenAnimation);
}

}  // namespace Tandwick
