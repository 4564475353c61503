/*
 * Fills the friends' board from the friends service, syncing it first if needed. A load clears the
 * old rows, settles on an error, an empty block or the list, and then adds scored rows followed by
 * a title and the names of friends without a score. Only the path that fills the list reaches
 * ScrollToTop, so on the others scrolling stays disabled as ClearRows left it.
 */
#include "Game/Scenes/Menu/EventLeaderboard/EventFriendsLeaderboardContent.h"

#include "Engine/Text/TextElement.h"
#include "Engine/Ui/Controls/ScrollView.h"
#include "Game/Analytics/Analytics.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/Leaderboards/LeaderboardsExtensions.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/EventLeaderboard/EventLeaderboardEntry.h"
#include "Game/Services/Friends/FriendsEventService.h"
#include "Game/Services/Friends/FriendsExtensions.h"
#include "Modules/Localization/LocalizedText.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(EventFriendsLeaderboardContent);

void EventFriendsLeaderboardContent::SetSpecialState(LeaderboardSpecialState state) {
    // The base version is not called, so the state must be stored here too: ScrollToTop reads it
    // to decide on scrolling. The no-entries panel is hidden in every state, because an empty
    // friend list has its own block.
    m_currentState = state;
    m_loadingParent->SetActive(state == LeaderboardSpecialState::Loading);
    m_errorParent->SetActive(state == LeaderboardSpecialState::Error);
    m_noEntriesParent->SetActive(false);
}

Task<> EventFriendsLeaderboardContent::SetupLeaderboard(bool isTimeProtected) {
    ClearRows();
    m_noFriendsBlock->SetActive(false);
    if (!isTimeProtected) {
        SetSpecialState(LeaderboardSpecialState::Error);
        co_return;
    }
    auto& friends = Services::Get<FriendsEventService>();
    if (friends.status() != ServiceStatus::Synced) {
        SetSpecialState(LeaderboardSpecialState::Loading);
        co_await friends.Sync();
    }
    // The result of the sync is read from the status again, so a sync that did not succeed ends in
    // the error state.
    if (friends.status() != ServiceStatus::Synced) {
        SetSpecialState(LeaderboardSpecialState::Error);
        co_return;
    }
    SetSpecialState(LeaderboardSpecialState::None);
    if (friends.list().empty()) {
        m_noFriendsBlock->SetActive(true);
        co_return;
    }

    // Must be set before the rows are filled, which compares each entry's playerId with it.
    m_selfId = Services::Get<OrvaneController>().PlayerId();
    FillEntriesWithScore(FriendsExtensions::CreateLeaderboard(friends), friends.list().size());
    std::vector<FriendLeaderboardModel> notPlayed;
    std::ranges::copy_if(friends.list(), std::back_inserter(notPlayed),
                         [](const FriendLeaderboardModel& friendRow) { return !friendRow.rawScore; });
    if (!notPlayed.empty()) {
        m_titleTemplate.Instantiate(m_entriesContainer).SetIdentifier("EVENT_LEADERBOARD_FRIENDS_NOT_PARTICIPATED");
        for (const FriendLeaderboardModel& friendRow : notPlayed) {
            const Ref<TextElement> name =
                m_friendWithoutScoreTemplate.Instantiate(m_entriesContainer).GetInChildren<TextElement>();
            // Names come from other players, so tags in them are shown as plain text.
            name->format.richText = false;
            name->text = friendRow.displayName;
        }
    }
    co_await ScrollToTop();
    if (m_player->GetProgress().eventData.HasData()) {
        m_analytics->FriendEventLeaderboardViewed();
    }
}

void EventFriendsLeaderboardContent::FillEntriesWithScore(const std::vector<LeaderboardEntry>& entries,
                                                          std::size_t friendsCount) {
    const std::vector<LeaderboardEntry> honest = LeaderboardsExtensions::FilterCheatersAway(entries, m_selfId);
    if (friendsCount == 0 && honest.empty()) {
        m_noEntriesParent->SetActive(true);
        return;
    }
    const bool isPlayerAlone = honest.size() == 1 && honest.front().playerId == m_selfId;
    // Leaves out the player's lone row only; the caller still goes on to list the friends who have
    // not played.
    if (isPlayerAlone && m_hidePlayerIfNoFriendsResult) {
        return;
    }
    for (const LeaderboardEntry& entry : honest) {
        const auto& rowTemplate = entry.playerId == m_selfId ? m_selfScoreTemplate : m_entryTemplate;
        // With ignoreTopRank the first three rows get no tinted background.
        rowTemplate.Instantiate(m_entriesContainer).Init(entry, PointsForStar(), /*ignoreTopRank=*/true);
    }
}

}  // namespace Tandwick
