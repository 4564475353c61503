#pragma once

#include "Game/Services/Leagues/ILeaguesService.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class FlowScaleAnimation;
class LeagueResultView;
enum class LeagueResultViewState;

struct LeaguesConfirmSettings : SceneSettings {};

/// The screen after a weekly season: it books the season, promotes the player who passed, grants the rewards now due
/// and tells how the season went. It ends in the main menu.
class LeaguesConfirmController final : public SceneController<LeaguesConfirmController, LeaguesConfirmSettings> {
public:
    static constexpr std::string_view kSceneName = "LeaguesConfirmScene";

    void OnContinueButtonPressed();

    /// What to tell of a season, with the league that the player is in once it was applied.
    static LeagueResultViewState StateFor(LeagueSeasonResult result, bool promoted, bool inTopLeague, int position,
                                          int previousLeagueThreshold);

private:
    void OnStart() override;
    Task<> ShowSeason();
    void ReportSeason(bool promoted, int previousLeague, int newLeague, std::int64_t rawScore) const;
    void LeaveForMainMenu();

    Ref<SceneObject> m_mainScreenContainer;
    Ref<FlowScaleAnimation> m_mainScreenAnimation;
    Ref<LeagueResultView> m_resultView;

    COMPONENT(LeaguesConfirmController, SceneController, (m_mainScreenContainer, m_mainScreenAnimation, m_resultView),
              (OnContinueButtonPressed))
};

}  // namespace Tandwick
