/*
 * Shows one leaderboard in a debug scene. The scene controller picks the board and hands it to the
 * table, which loads it in a coroutine and shows one of four parts at a time: loading, error, no
 * entries or entries. Rows are made from a template only once a load has succeeded.
 */
#include "Game/Debug/Scenes/OrvaneLeaderboardDebugSceneController.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/Wait.h"
#include "Engine/Text/Text.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(OrvaneLeaderboardTableRow);
REGISTER_COMPONENT(OrvaneLeaderboardTable);
REGISTER_COMPONENT(OrvaneLeaderboardDebugSceneController);

namespace {

constexpr float kRowHeight = 100.0f;

}  // namespace

void OrvaneLeaderboardTableRow::Init(const LeaderboardEntry& entry) {
    m_position->text = fmt::format("#{}", entry.rank);
    m_score->text = fmt::format("{}", entry.score);
    // A board that never learnt a player's handle keeps it empty.
    m_playerName->text = entry.playerHandle.empty() ? "???" : entry.playerHandle;
    // A handle is another player's text, so markup in it is shown as plain characters instead of
    // styling the row.
    m_playerName->format.richText = false;
}

void OrvaneLeaderboardTable::Init(ILeaderboard& leaderboard, bool loadPrevious) {
    // InitWithData only adds rows, so the old ones must go before a new load starts.
    m_entriesContainer->Object().DestroyChildren();
    m_loading = Run(InitLoad(leaderboard, loadPrevious));
}

void OrvaneLeaderboardTable::ShowOnly(const Ref<SceneObject>& part) {
    for (const Ref<SceneObject>& each : {m_entriesParent, m_noEntriesParent, m_loadingParent, m_errorParent}) {
        each->SetActive(each == part);
    }
}

Task<> OrvaneLeaderboardTable::InitLoad(ILeaderboard& leaderboard, bool loadPrevious) {
    ShowOnly(m_loadingParent);
    Task<ILeaderboard::Info> load =
        loadPrevious ? leaderboard.GetLeaderboardInfoTaskCachedPrevious() : leaderboard.GetLeaderboardInfoTaskCached();
    co_await Until([&load] { return load.IsDone(); });
    std::optional<ILeaderboard::Info> info;
    try {
        info = load.Result();
    } catch (const std::exception& failure) {
        Log::Warning("The board could not be loaded: {}", failure.what());
    }
    // A load can fail by throwing, which leaves info empty, or by returning an Info with its error
    // set. The empty case is tested first, so that info is not read without a value.
    if (!info || info->error) {
        ShowOnly(m_errorParent);
        co_return;
    }
    InitWithData(*info);
}

void OrvaneLeaderboardTable::InitWithData(const ILeaderboard::Info& info) {
    m_myPlace->text = fmt::format("My place: {}", info.self.rank);
    m_totalPlayersCount->text = fmt::format("Total players count: {}", info.totalPlayersCount);
    ShowOnly(info.entries.empty() ? m_noEntriesParent : m_entriesParent);
    // The container keeps its width and grows with the list: 25 entries give a height of 2500.
    m_entriesContainer->SetSizeDelta(
        {m_entriesContainer->SizeDelta().x, kRowHeight * static_cast<float>(info.entries.size())});
    for (const LeaderboardEntry& entry : info.entries) {
        m_rowTemplate.Instantiate(m_entriesContainer->Object()).Init(entry);
    }
}

void OrvaneLeaderboardDebugSceneController::OnStart() {
    // A reference, so the default board chosen below is written back into the scene's settings.
    OrvaneLeaderboardDebugSceneSettings& shown = settings();
    if (!shown.leaderboard) {
        shown.leaderboard = &Services::Get<OrvaneLeaderboards>().leaderboardTodayLevelCompleted();
    }
    m_title->text = fmt::format("{}{}", shown.leaderboard->name(), shown.loadPrevious ? " (previous)" : "");
    m_title->format.richText = false;
    m_table->Init(*shown.leaderboard, shown.loadPrevious);
}

void OrvaneLeaderboardDebugSceneController::OnBackPressed() {
    Scenes::SwitchTo<MainMenuController>();
}

}  // namespace Tandwick
