#include "Engine/Core/Log.h"
#include "Game/Debug/PageParts.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/Leagues/LeaguesConfirmController.h"
#include "Game/Services/Leagues/LeaguesExtensions.h"
#include "Game/Services/Leagues/LeaguesService.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Scenes/Scenes.h"

namespace Tandwick {
namespace {

constexpr int kMostMockPlayers = 1000;

ILeaguesService& Leagues() {
    return Services::Get<ILeaguesService>();
}

/// The leagues service when it stages season ends, as it does while content is being made.
EditorLeaguesServiceDecorator* EditorService() {
    return dynamic_cast<EditorLeaguesServiceDecorator*>(&Leagues());
}

void Report(std::string_view message) {
    Log::Info("[LeaguesDebugMenu] {}", message);
}

/// Shows the player's league and season, moves them between leagues and seasons, and stages a season's end.
class LeaguesDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Leagues"; }

    void Construct(IContainer& page) override {
        PlayerProgress& player = Services::Get<PlayerProgress>();
        page.LabelValue("Player league level", [] { return Leagues().CurrentLeagueLevel(); });
        page.LabelValue("Current league season",
                        [] { return LeaguesExtensions::GetSeasonId(Services::Get<ProtectedTime>().UtcNow()); });
        page.LabelValue("Joined league", [&player] {
            return Services::Has<OrvaneController>() ? std::optional(player.GetProgress().joinedLeagueSeason)
                                                     : std::nullopt;
        });
        page.ShowIf([] { return EditorService() != nullptr; }, ConstructMock);
        page.Button("Increase league").OnClick([] {
            Report(Leagues().TryPromote() ? "Promoted" : "Wasn't able to promote");
        });
        page.Button("Decrease league").OnClick([] {
            Report(Leagues().TryDemote() ? "Demoted" : "Wasn't able to demote");
        });
        page.Button("Ensure joined current season").OnClick([] { Leagues().EnsureJoinedCurrentSeason(); });
        page.Button("Set season to previous").OnClick([] {
            Leagues().SetSeasonToPrevious();
            LeaguesExtensions::ForgetLeaguesPopupOpened();
        });
        page.Button("Open Confirmation Screen").OnClick([] { Scenes::SwitchTo<LeaguesConfirmController>(); });
        page.Separator();
        page.Button("Clear completed seasons records")
            .OnClick([&player] {
                GameProgress& progress = player.GetProgress();
                progress.completedLeagueSeasons.clear();
                progress.wonLeagueLevels.clear();
                player.CommitProgress();
            })
            .HideMenuOnClick();
    }

    static void ConstructMock(IContainer& block) {
        block.CheckBox("Mock last league results", [] { return EditorService()->MockLeagueResults; })
            .OnValueChanged([](bool mock) { EditorService()->MockLeagueResults = mock; });
        block.ShowIf(
            [] { return EditorService() && EditorService()->MockLeagueResults; },
            [](IContainer& mock) {
                mock.Dropdown([] { return Outcome().result; }).OnValueChanged([](LeagueSeasonResult result) {
                    Outcome().result = result;
                });
                mock.Label("Total players");
                mock.IntSlider([] { return Data().totalPlayers; })
                    .MinMax(1, kMostMockPlayers)
                    .OnValueChanged([](int count) { Data().totalPlayers = std::max(1, count); });
                mock.Label("Position");
                mock.IntSlider([] { return Data().playerEntry.position; })
                    .MinMax(1, kMostMockPlayers)
                    .OnValueChanged([](int position) {
                        Data().playerEntry.position = position < 1 ? 1 : std::min(position, Data().totalPlayers);
                    });
                mock.CheckBox("Simulate unavailable service", [] { return EditorService()->SimulateUnavailable; })
                    .OnValueChanged([](bool unavailable) { EditorService()->SimulateUnavailable = unavailable; });
            });
    }

    static LeagueSeasonOutcome& Outcome() { return EditorService()->LastLeagueResultsReturnValue; }

    static LeagueSeasonResultData& Data() {
        std::optional<LeagueSeasonResultData>& data = Outcome().data;
        return data ? *data : data.emplace();
    }
};

REGISTER_DEBUG_MENU(LeaguesDebugMenu);

}  // namespace
}  // namespace Tandwick
