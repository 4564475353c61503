/*
 * Shows the player's league state and drives the leagues service from buttons, with promotions and
 * demotions reported in the log. When the registered service is an EditorLeaguesServiceDecorator,
 * the page adds controls that edit the season outcome held by that decorator. Those controls write
 * straight into its fields through references, so a change takes hold without an apply step.
 * Clearing the season records works on the player's progress instead and is committed here.
 */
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

// Upper end of both mock sliders, the player count and the position.
constexpr int kMostMockPlayers = 1000;

void Report(std::string_view message) {
    Log::Info("[LeaguesDebugMenu] {}", message);
}

/// Shows the player's league and season, moves them between leagues and seasons, and stages a season's end.
class LeaguesDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Leagues"; }

    void Construct(IContainer& page) override {
        PlayerProgress& player = Services::Get<PlayerProgress>();
        ILeaguesService& leagues = Services::Get<ILeaguesService>();
        // The leagues service stages season ends when it is made for content work.
        auto* editor = dynamic_cast<EditorLeaguesServiceDecorator*>(&leagues);
        page.LabelValue("Player league level", [&leagues] { return leagues.CurrentLeagueLevel(); });
        // The season is worked out from the protected clock's UTC time whenever the label is read,
        // so it follows a change of season while the page is open.
        ClockLabel(page, "Current league season", [](const ProtectedTime& clock) {
            return GeneralText(LeaguesExtensions::GetSeasonId(clock.UtcNow()));
        });
        page.LabelValue("Joined league", [&player] {
            // The empty optional stands for a missing OrvaneController, which keeps that case
            // apart from any season value in the progress.
            return Services::Has<OrvaneController>() ? std::optional(player.GetProgress().joinedLeagueSeason)
                                                     : std::nullopt;
        });
        // Decided once, while the page is built. With another kind of service the cast gives null
        // and the mock controls are left out.
        if (editor) {
            ConstructMock(page, *editor);
        }
        page.Button("Increase league").OnClick([&leagues] {
            // A refusal is an ordinary outcome here: the service returns false and the page just
            // logs it.
            Report(leagues.TryPromote() ? "Promoted" : "Wasn't able to promote");
        });
        page.Button("Decrease league").OnClick([&leagues] {
            Report(leagues.TryDemote() ? "Demoted" : "Wasn't able to demote");
        });
        page.Button("Ensure joined current season").OnClick([&leagues] { leagues.EnsureJoinedCurrentSeason(); });
        page.Button("Set season to previous").OnClick([&leagues] {
            leagues.SetSeasonToPrevious();
            // Setting the season back would by itself leave the record of the opened popup in
            // place, so it is dropped along with it.
            LeaguesExtensions::ForgetLeaguesPopupOpened();
        });
        page.Button("Open Confirmation Screen").OnClick([] { Scenes::SwitchTo<LeaguesConfirmController>(); });
        page.Separator();
        page.Button("Clear completed seasons records")
            .OnClick([&player] {
                GameProgress& progress = player.GetProgress();
                // Both lists are emptied before the one commit, so finished seasons and won levels
                // are saved as cleared together.
                progress.completedLeagueSeasons.clear();
                progress.wonLeagueLevels.clear();
                player.CommitProgress();
            })
            .HideMenuOnClick();
    }

    static void ConstructMock(IContainer& block, EditorLeaguesServiceDecorator& editor) {
        block.CheckBox("Mock last league results", [&editor] { return editor.MockLeagueResults; })
            .OnValueChanged([&editor](bool mock) { editor.MockLeagueResults = mock; });
        // A reference into the decorator, not a copy. The widgets below keep it, so the decorator
        // must outlive them.
        LeagueSeasonOutcome& outcome = editor.LastLeagueResultsReturnValue;
        block.ShowIf(
            [&editor] { return editor.MockLeagueResults; },
            [&editor, &outcome](IContainer& mock) {
                mock.Dropdown([&outcome] { return outcome.result; })
                    .OnValueChanged([&outcome](LeagueSeasonResult result) { outcome.result = result; });
                mock.Label("Total players");
                // Reading the slider's value is enough to create the outcome's data if there was
                // none, because the getter goes through Data.
                mock.IntSlider([&outcome] { return Data(outcome).totalPlayers; })
                    .MinMax(1, kMostMockPlayers)
                    .OnValueChanged([&outcome](int count) { Data(outcome).totalPlayers = std::max(1, count); });
                mock.Label("Position");
                mock.IntSlider([&outcome] { return Data(outcome).playerEntry.position; })
                    .MinMax(1, kMostMockPlayers)
                    .OnValueChanged([&outcome](int position) {
                        LeagueSeasonResultData& data = Data(outcome);
                        // Holds the position against the current player count: with 50 players a
                        // request for 80 is stored as 50, and one for 0 as 1.
                        data.playerEntry.position = position < 1 ? 1 : std::min(position, data.totalPlayers);
                    });
                mock.CheckBox("Simulate unavailable service", [&editor] { return editor.SimulateUnavailable; })
                    .OnValueChanged([&editor](bool unavailable) { editor.SimulateUnavailable = unavailable; });
            });
    }

    // Creates default data on first use and returns a reference into the optional. The reference
    // ends when the optional is reset or filled anew, so the callbacks call this each time instead
    // of keeping it.
    static LeagueSeasonResultData& Data(LeagueSeasonOutcome& outcome) {
        std::optional<LeagueSeasonResultData>& data = outcome.data;
        return data ? *data : data.emplace();
    }
};

REGISTER_DEBUG_MENU(LeaguesDebugMenu);

}  // namespace
}  // namespace Tandwick
