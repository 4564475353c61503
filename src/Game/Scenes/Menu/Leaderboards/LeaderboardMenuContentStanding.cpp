/*
 * Runs the whole life of a board tab in one coroutine, with virtual hooks for what differs between
 * boards. Fill prepares sharing and the header, waits for the board if it is not synced, then pins
 * the player's row, shows the percentile and builds the filtered rows. The pinned rows belong to
 * this tab, but the content manager decides when their containers are visible. The list stays
 * locked from ClearEntries until the last step of a successful fill.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentStanding.h"

#include <fmt/format.h>

#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/Wait.h"
#include "Engine/Ui/Layout/Layout.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/Leaderboards/Leaderboard.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentManager.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuEntry.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

namespace {

using SpecialState = LeaderboardMenuContentManager::SpecialState;

constexpr std::string_view kPositionIdentifier = "GLOBAL_STATS_PLAYER_POSITION";
/// The list settles its layout over two frames before it may scroll.
constexpr int kFramesToSettle = 2;

}  // namespace

std::string LeaderboardMenuContentStanding::FormatPercentile(int percentage) {
    return fmt::format("<b>{}%</b>", percentage);
}

float LeaderboardMenuContentStanding::HeightOf(const SceneObject& templateRoot) {
    const RectTransform* rect = templateRoot.FindRect();
    // A template without a rect counts as 0 high, so its rows add only the spacing to the running
    // height.
    return rect ? Layout::CalculateLayoutHeight(*rect) : 0.0f;
}

void LeaderboardMenuContentStanding::OnCreate() {
    // These pointers are borrowed from the service locator. They must be set before the first
    // Show, because Fill and the hooks of derived tabs dereference them.
    m_player = &Services::Get<PlayerProgress>();
    m_registry = &Services::Get<LevelPackRegistry>();
    m_boards = &Services::Get<OrvaneLeaderboards>();
}

LevelDescription LeaderboardMenuContentStanding::TodayLevel(DateTime now) const {
    return m_registry->GetTodayLevel(now);
}

void LeaderboardMenuContentStanding::DisableVisuals() {
    m_selfEntryTop->Object().SetActive(false);
    m_selfEntryBottom->Object().SetActive(false);
    m_bottomPanelContainer->SetActive(false);
    // Cancelling keeps a board that finishes loading later from adding rows to a list that now
    // belongs to another tab.
    m_filling.Cancel();
}

void LeaderboardMenuContentStanding::Show(LeaderboardMenuContentManager& content, LeaderboardEventParams*, bool) {
    m_filling = RunUntilDestroyed(Fill(content));
}

// Fill passes the unfiltered standing, so hiding implausible rows does not take the percentile
// away.
bool LeaderboardMenuContentStanding::ShowsPercentile(const LeaderboardStanding& info) const {
    return !info.entries.empty() && info.self.rank > 0;
}

void LeaderboardMenuContentStanding::InitRow(LeaderboardMenuEntry& row, const LeaderboardEntry& entry, int) const {
    row.Init(entry);
}

Task<> LeaderboardMenuContentStanding::Fill(Ref<LeaderboardMenuContentManager> content) {
    content->MarkTopSelfEntry(*m_selfEntryTop);
    content->MarkBottomSelfEntry(*m_selfEntryBottom);
    ILeaderboard& board = Board();
    DateTime now = Services::Get<ProtectedTime>().UtcNow();
    SetUpSharing(*content, now);
    m_bottomPanelContainer->SetActive(false);
    // Comes after the marks and the sharing, which it leaves alone, and before the header, which
    // it would otherwise destroy along with the old rows.
    content->ClearEntries();
    const float headerHeight = CreateHeader(content->entriesContainer(), now);

    if (!board.synced()) {
        content->SetSpecialState(SpecialState::Loading);
        const std::optional<std::int64_t> provisional = ProvisionalScore(now);
        // Set in both cases, so a player without a score also clears a flag left over from an
        // earlier fill.
        content->SetAlwaysShowBottomSelfEntry(provisional.has_value());
        if (provisional) {
            ShowBottomRow(LeaderboardMenuContentManager::CreatePlayerEntry(*provisional));
        }
        Task<LeaderboardStanding> loading = board.GetLeaderboardInfoTaskCached();
        co_await Until([&loading] { return loading.IsDone(); });
        // Starts as true so that an exception from `Result()` and a standing that carries an error
        // end in the same error state. A provisional row pinned above stays visible in that case.
        bool failed = true;
        try {
            failed = loading.Result().error;
        } catch (const std::exception& problem) {
            Log::Warning("[Leaderboards] {} did not load: {}", board.name(), problem.what());
        }
        if (failed) {
            content->SetSpecialState(SpecialState::Error);
            co_return;
        }
        // The day may have turned while the board loaded.
        now = Services::Get<ProtectedTime>().UtcNow();
    }

    content->SetSpecialState(SpecialState::None);
    OnBoardLoaded();
    const LeaderboardStanding info = board.service().info();
    // Pins the player's row before it is known whether the list contains it. Someone ranked 5000
    // on a board that lists 100 rows keeps this pinned row; FillList lifts the flag if it meets
    // the own entry.
    if (info.self.rank > 0 && !info.self.playerHandle.empty()) {
        ShowBottomRow(info.self);
        content->SetAlwaysShowBottomSelfEntry(true);
    }
    if (ShowsPercentile(info)) {
        m_bottomPanelContainer->SetActive(true);
        m_bottomPanelText->UpdateIdentifierAndArguments(TextId(kPositionIdentifier),
                                                        FormatPercentile(info.progressPercentage()));
    }
    FillList(*content, info, headerHeight, now);

    co_await Frames(kFramesToSettle);
    content->ScrollContentToTop();
    content->SetScrollingEnabled(true);
    content->SetContentInteractable(true);
}

void LeaderboardMenuContentStanding::ShowBottomRow(const LeaderboardEntry& entry) {
    m_selfEntryBottom->Object().SetActive(true);
    m_selfEntryBottom->Init(entry);
}

void LeaderboardMenuContentStanding::FillList(LeaderboardMenuContentManager& content, const LeaderboardStanding& info,
                                              float headerHeight, DateTime now) {
    const LeaderboardStanding filtered = Filter(info, now);
    if (filtered.entries.empty()) {
        // Judged on the unfiltered entries: 3 rows that were all filtered out give the hidden-rows
        // text, while a board with no rows gives the empty text.
        content.ShowNoEntries(!info.entries.empty());
        return;
    }
    const float selfHeight = HeightOf(m_entrySelfTemplate->Object());
    const float othersHeight = HeightOf(m_entryOthersTemplate->Object());
    // Holds the height at which the next row begins. With a header of 120, other rows of 80 and a
    // spacing of 16, an own row in third place is marked at 120 + 96 + 96 = 312.
    float height = headerHeight;
    int index = 0;
    for (const LeaderboardEntry& entry : filtered.entries) {
        const bool isOwn = entry.playerId == info.self.playerId;
        const auto& rowTemplate = isOwn ? m_entrySelfTemplate : m_entryOthersTemplate;
        LeaderboardMenuEntry& row = rowTemplate.Instantiate(content.entriesContainer());
        InitRow(row, entry, index);
        if (isOwn) {
            content.MarkListedSelfEntry(row, height);
            // Both pinned copies are switched on and get the same entry and index as the listed
            // row. Which one is seen depends on their containers, which the manager toggles each
            // frame.
            m_selfEntryTop->Object().SetActive(true);
            m_selfEntryBottom->Object().SetActive(true);
            InitRow(*m_selfEntryBottom, entry, index);
            InitRow(*m_selfEntryTop, entry, index);
            // The listed row now serves as the reference, so the bottom copy no longer has to be
            // forced and appears only while the listed row is below it.
            content.SetAlwaysShowBottomSelfEntry(false);
        }
        height += (isOwn ? selfHeight : othersHeight) + spacing();
        ++index;
    }
}

}  // namespace Tandwick
