/*
 * Fills the board of all players and keeps the player's own row visible through two pinned copies.
 * SetupLeaderboard clears the list, waits for the standing if it is not synced, fills the bottom
 * copy and then the rows, and stores what it learned about the player's place. From then on
 * UpdateSelfEntries picks the pinned copy to show, using m_selfEntry, the player's row in the
 * list, and m_alwaysShowBottomEntry, which both the load and the row filling write.
 */
#include "Game/Scenes/Menu/EventLeaderboard/EventGlobalLeaderboardContent.h"

#include <fmt/format.h>

#include "Engine/Ui/Controls/ScrollView.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/Leaderboards/EventLeaderboardExtensions.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardEventScore.h"
#include "Game/Scenes/Menu/EventLeaderboard/EventLeaderboardEntry.h"
#include "Game/Services/Friends/FriendsExtensions.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(EventGlobalLeaderboardContent);

// The pinned rows and the bottom panel are switched on outside the base class, so they are
// switched off here besides the root.
void EventGlobalLeaderboardContent::DisableVisuals() {
    BaseEventLeaderboardContent::DisableVisuals();
    m_selfEntryTop->Object().SetActive(false);
    m_selfEntryBottom->Object().SetActive(false);
    m_bottomPanelContainer->SetActive(false);
}

LeaderboardEntry EventGlobalLeaderboardContent::CreatePlayerEntry(std::int64_t score) {
    return FriendsExtensions::CreatePlayerEntry(score);
}

Task<> EventGlobalLeaderboardContent::SetupLeaderboard(bool isTimeProtected) {
    ClearRows();
    // The row it referred to went with the list. While it is empty, UpdateSelfEntries goes by
    // m_alwaysShowBottomEntry alone.
    m_selfEntry = {};
    if (!isTimeProtected) {
        SetSpecialState(LeaderboardSpecialState::Error);
        co_return;
    }
    LeaderboardEvent& board = Services::Get<OrvaneLeaderboards>().leaderboardEvent();
    m_bottomPanelContainer->SetActive(false);
    if (!board.synced()) {
        SetSpecialState(LeaderboardSpecialState::Loading);
        const LiveEventData& stored = m_player->GetProgress().eventData;
        // HasData is tested first because current is dereferenced right after it.
        m_alwaysShowBottomEntry = stored.HasData() && !stored.current->bestLevelSequenceResult.IsEmpty();
        if (m_alwaysShowBottomEntry) {
            const auto best =
                LeaderboardEventScore::CreateFromBestSequenceResultData(m_player->GetProgress(), m_events->config());
            // Prepares the bottom row from the stored best result. If the loaded standing has no
            // place for the player, this row is what stays pinned.
            m_selfEntryBottom->Init(CreatePlayerEntry(best.leaderboardRawScore()), PointsForStar());
        }
        const LeaderboardStanding loaded = co_await board.GetLeaderboardInfoTaskCached();
        if (loaded.error) {
            SetSpecialState(LeaderboardSpecialState::Error);
            co_return;
        }
    }
    SetSpecialState(LeaderboardSpecialState::None);
    const LeaderboardStanding& info = board.service().info();
    // A player who has no row has no place to tell.
    if (info.self.rank >= 1 && !info.self.playerHandle.empty()) {
        m_selfEntryBottom->Init(info.self, PointsForStar());
        // Covers a player who is ranked but not among the listed rows.
        m_alwaysShowBottomEntry = true;
        m_bottomPanelContainer->SetActive(true);
        m_bottomPanelText->UpdateIdentifierAndArguments("GLOBAL_STATS_PLAYER_POSITION",
                                                        fmt::format("<b>{}%</b>", info.progressPercentage()));
    }
    // Has to follow the block above: if the player is found among the rows, ShowPinnedRows clears
    // the flag set there, and the bottom copy then depends on scrolling.
    FillWithEntries(info);
    if (info.entries.empty()) {
        SetSpecialState(LeaderboardSpecialState::NoEntries);
    }
    // Progress is committed only when the update returns true.
    if (m_events->UpdateLastKnownLeaderboardData(m_player->GetProgress().eventData, info.progressPercentage(),
                                                 info.self.rank)) {
        m_player->CommitProgress();
    }
    co_await ScrollToTop();
    if (m_player->GetProgress().eventData.HasData()) {
        m_analytics->EventLeaderboardViewed();
    }
}

void EventGlobalLeaderboardContent::FillWithEntries(const LeaderboardStanding& standing) {
    const LeaderboardStanding info = EventLeaderboardExtensions::FilterCheatersAway(standing, *m_player);
    for (const LeaderboardEntry& entry : info.entries) {
        const bool isPlayer = entry.playerId == info.self.playerId;
        const auto& rowTemplate = isPlayer ? m_entrySelfTemplate : m_entryOthersTemplate;
        EventLeaderboardEntry& row = rowTemplate.Instantiate(m_entriesContainer);
        row.Init(entry, PointsForStar());
        if (isPlayer) {
            // Remembered so that UpdateSelfEntries can follow this row as the list scrolls.
            m_selfEntry = row;
            ShowPinnedRows(entry);
        }
    }
}

void EventGlobalLeaderboardContent::ShowPinnedRows(const LeaderboardEntry& self) {
    m_selfEntryTop->Init(self, PointsForStar());
    m_selfEntryBottom->Init(self, PointsForStar());
    m_alwaysShowBottomEntry = false;
}

void EventGlobalLeaderboardContent::UpdateSelfEntries() {
    // In the other states the pinned rows stay as they were last set.
    if (m_currentState != LeaderboardSpecialState::None) {
        return;
    }
    if (!m_selfEntry) {
        m_selfEntryBottom->Object().SetActive(m_alwaysShowBottomEntry);
        m_selfEntryTop->Object().SetActive(false);
        return;
    }
    // Heights grow upwards. With the bottom copy's marker at 100 and the top one's at 500, a row
    // at 40 shows the bottom copy, a row at 560 the top one, and a row at 300 neither, unless the
    // bottom copy is set to stay.
    const float rowY = m_selfEntry->markerCenter()->Position().y;
    const bool isBelowView = rowY < m_selfEntryBottom->markerCenter()->Position().y;
    const bool isAboveView = rowY > m_selfEntryTop->markerCenter()->Position().y;
    m_selfEntryBottom->Object().SetActive(isBelowView || m_alwaysShowBottomEntry);
    m_selfEntryTop->Object().SetActive(isAboveView);
}

}  // namespace Tandwick
