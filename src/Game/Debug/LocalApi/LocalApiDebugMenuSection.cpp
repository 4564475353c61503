/*
 * Builds the debug menu's widgets for the mock server and ties them to its settings, data,
 * generator and viewer. Construct runs once to lay out the blocks, while the lambdas it leaves
 * behind do their work on later clicks and changes. They hold references to the section's fields
 * and to services, so these must outlive the menu's widgets. Buttons that change players or
 * friends edit the stored data, then save it and drop the game's caches.
 */
#include "Game/Debug/LocalApi/LocalApiDebugMenuSection.h"

#include "Game/API/ApiFactory.h"
#include "Game/Debug/LocalApi/LocalApiDataStorage.h"
#include "Game/Debug/LocalApi/LocalApiDataViewer.h"
#include "Game/Debug/LocalApi/LocalApiSettings.h"
#include "Game/Debug/PageParts.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Services/Leagues/ILeaguesService.h"

namespace Tandwick {
namespace {

using LocalApiDataStorage::GetData;

// Replaces the whole list, so a caller that wants to add must pass the present friends along.
void SetFriends(std::vector<std::string> friends) {
    GetData().SetFriends(std::move(friends));
    LocalApiDataStorage::SaveAndInvalidateCache();
}

void ClearAll(const OrvaneLeaderboards& boards) {
    LocalApiDataStorage::SetData(LocalApiData::CreateEmptyFromOrvaneLeaderboards(boards));
    // SetData has saved already, so just the caches are left to drop.
    LocalApiDataStorage::InvalidateCache();
}

void ClearSelf() {
    if (ApiFactory::GetSelectedApiType() != ApiType::Local) {
        return;
    }
    // Bound by reference, so the removal changes the stored boards and not copies.
    for (auto& [name, board] : GetData().GetAllLeaderboardData()) {
        board.RemoveLocalPlayer();
    }
    LocalApiDataStorage::SaveAndInvalidateCache();
}

}  // namespace

void LocalApiGeneratePlayersSection::Construct(IContainer& block, OrvaneLeaderboards& boards) {
    ILeaguesService& leagues = Services::Get<ILeaguesService>();
    using Params = LocalApiGenerationParams;
    // Refers to the member, so the lambdas below still have valid parameters after Construct
    // returns.
    Params& p = m_params;
    block.Label("Players to generate:");
    SliderFor(block, p.playersCount, 1, 1000).OnValueChanged([&p](int count) { p.SetPlayersCount(count); });
    block.Label("Launched but not completed count:");
    SliderFor(block, p.launchedButNotCompletedCount, 1, 1000).OnValueChanged([&p](int count) {
        // No more than the players there are: with 10 players, a slider moved to 25 stores 10.
        p.launchedButNotCompletedCount = std::min(count, p.playersCount);
    });
    block.Label("Completion time range:");
    // Each end goes through SetTime along with the other end's present value, so the range is set
    // as a pair.
    SliderFor(block, p.minTime, Params::minPossibleTime, Params::maxPossibleTime).OnValueChanged([&p](float time) {
        p.SetTime(time, p.maxTime);
    });
    SliderFor(block, p.maxTime, Params::minPossibleTime, Params::maxPossibleTime).OnValueChanged([&p](float time) {
        p.SetTime(p.minTime, time);
    });
    block.Label("Chance for 10 stars:");
    SliderFor(block, p.tenStarsChance, 0.0f, 1.0f);
    block.Label("Attempts range:");
    SliderFor(block, p.minAttempts, Params::minPossibleAttempts, Params::maxPossibleAttempts)
        .OnValueChanged([&p](int count) { p.SetAttempts(count, p.maxAttempts); });
    // This slider ends at 10 while the one above goes further, so a larger minimum is cut to 10
    // before the pair is set. With a minimum of 15 and a new count of 8, SetAttempts gets 10 and
    // 8.
    SliderFor(block, p.maxAttempts, 1, 10).OnValueChanged([&p](int count) {
        p.SetAttempts(std::min(p.minAttempts, 10), count);
    });
    block.Label("Streak range:");
    // Plain bindings do here, because the two ends may be in either order.
    SliderFor(block, p.minStreak, 1, 100);
    SliderFor(block, p.maxStreak, 1, 100);
    block.Label("Chance for all completed days in weekly:");
    SliderFor(block, p.allDaysWeeklyChance, 0.0f, 1.0f);
    block.Label("Random seed:");
    SliderFor(block, p.randomSeed, 0, 65535);
    ButtonAtNow(block, "Generate", [this, &boards, &leagues](DateTime now) {
        // The highest league is asked for on the click, not when the menu is built.
        GeneratePlayers(boards, leagues.MaxLeagueLevel(), now);
    }).HideMenuOnClick();
}

void LocalApiGeneratePlayersSection::GeneratePlayers(OrvaneLeaderboards& boards, int highestLeague,
                                                     DateTime now) const {
    // Generate adds to what is there, so pressing the button again doesn't start over; "Clear all"
    // does that. Event boards are left out.
    LocalApiDataGenerator::Generate(m_params, GetData(), boards, highestLeague, now, /*includeEvents=*/false);
    LocalApiDataStorage::SaveAndInvalidateCache();
}

void LocalApiDebugMenuSection::Construct(IContainer& block) {
    using namespace LocalApiSettings;
    OrvaneLeaderboards& boards = Services::Get<OrvaneLeaderboards>();
    block.Label("Local API server is enabled");
    block.CheckBox("Simulate unavailable", simulateUnavailable).OnValueChanged(SetSimulateUnavailable);
    block.CheckBox("Simulate response time", simulateResponseDelay).OnValueChanged(SetSimulateResponseDelay);
    // Takes the getter itself rather than its result, so the section can follow the check box.
    block.ShowIf(simulateResponseDelay, DrawResponseDelaySection);
    block.Button("Clear all & reset cache").OnClick([&boards] { ClearAll(boards); }).HideMenuOnClick();
    block.Button("Clear self & reset cache").OnClick(ClearSelf).HideMenuOnClick();
    block.WithBackground([this, &boards](IContainer& inner) { m_generation.Construct(inner, boards); });
    block.WithBackground([this](IContainer& inner) { DrawViewerSection(inner); });
    DrawFriendsSection(block, boards);
}

void LocalApiDebugMenuSection::DrawResponseDelaySection(IContainer& block) {
    using namespace LocalApiSettings;
    TitledSlider(
        block, "Min response delay sec:", 0, 5, [] { return minMaxFakeDelaySec().x; },
        [](float seconds) {
            // Passes the stored other end along, and the setter sorts the two. With a range of 1
            // to 3, moving this slider to 4 stores 3 to 4, so this slider then reads 3.
            SetMinMaxFakeDelaySec({seconds, minMaxFakeDelaySec().y});
        });
    TitledSlider(
        block, "Max response delay sec:", 0, 5, [] { return minMaxFakeDelaySec().y; },
        [](float seconds) {
            SetMinMaxFakeDelaySec({minMaxFakeDelaySec().x, seconds});
        });
    block.Button("Disable response delay").OnClick([] {
        // Resets the range as well as the flag, so ticking the check box again doesn't bring the
        // earlier delays back.
        SetMinMaxFakeDelaySec({});
        SetSimulateResponseDelay(false);
    });
}

void LocalApiDebugMenuSection::DrawViewerSection(IContainer& block) {
    const std::vector<std::string> names = LocalApiDataViewer::BoardNames();
    block.Label("Leaderboard name:");
    // Shows the first board, though the selection stays empty until the user picks one. Open takes
    // an empty name as the first board, so the two agree. At least one board must be registered.
    block.Dropdown(names.front(), names).OnValueChanged([this](const std::string& name) {
        m_currentLeaderboardNameSelection = name;
    });
    block.Button("Open data wizard")
        .OnClick([this] { LocalApiDataViewer::Open(m_currentLeaderboardNameSelection); })
        .HideMenuOnClick();
}

void LocalApiDebugMenuSection::DrawFriendsSection(IContainer& block, OrvaneLeaderboards& boards) {
    block.Separator();
    block.Label("Friends to create");
    SliderFor(block, m_createFriendsCount, 0, 10);
    block.Button("Create friends").OnClick([this, &boards] {
        // Starts from the present friends, because CreateFriends returns new names alone and
        // SetFriends replaces the list.
        std::vector<std::string> friends = GetData().GetFriends();
        std::ranges::move(LocalApiDataGenerator::CreateFriends(GetData(), boards, m_createFriendsCount),
                          std::back_inserter(friends));
        SetFriends(std::move(friends));
    });
    block.Separator();
    block.Label("Friends to find");
    SliderFor(block, m_findFriendsCount, 0, 10);
    block.Button("Find friends in Leaderboard").OnClick([this, &boards] {
        // No merging here, as FindFriends already ends its result with the present friends.
        SetFriends(LocalApiDataGenerator::FindFriends(GetData(), boards, m_findFriendsCount));
    });
    block.Separator();
    // Counted through a getter, so the label needn't be rebuilt when the list changes.
    block.LabelValue("Current friends count", [] { return GetData().GetFriends().size(); });
    block.Button("Remove all").OnClick([] { SetFriends({}); });
}

}  // namespace Tandwick
