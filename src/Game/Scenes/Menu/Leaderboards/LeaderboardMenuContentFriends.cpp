/*
 * Fills the shared list with friends' results for today in one coroutine. Show clears and locks
 * the list, then Fill syncs the friends service if needed and adds the scored rows followed by the
 * friends without a score. The list is unlocked only at the end, after the layout has had time to
 * settle. A failed sync ends in the error state, and an empty friend list ends with its own block.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentFriends.h"

#include "Engine/Tasks/Wait.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentManager.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuEntry.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuHeaderFriends.h"
#include "Game/Services/Friends/FriendsExtensions.h"
#include "Game/Services/Friends/IFriendsService.h"
#include "Modules/Localization/LocalizedText.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuContentFriends);

namespace {

using SpecialState = LeaderboardMenuContentManager::SpecialState;

constexpr std::string_view kPlayedTitle = "FRIENDS_TAB_TODAYS_SCORE";
constexpr std::string_view kNotPlayedTitle = "FRIENDS_TAB_NOT_PLAYED_TODAY";
constexpr int kFramesToSettle = 2;

}  // namespace

void LeaderboardMenuContentFriends::DisableVisuals() {
    m_addFriendsButtonGroup->SetActive(false);
    // Stops a fill that may still be waiting for the sync, so it cannot add rows after another tab
    // has taken over the shared list.
    m_filling.Cancel();
}

void LeaderboardMenuContentFriends::Show(LeaderboardMenuContentManager& content, LeaderboardEventParams*, bool) {
    // The earlier fill is cancelled before the list is cleared; otherwise it could resume and add
    // its rows to the new ones.
    m_filling.Cancel();
    content.ClearEntries();
    content.SetShareButtonState(nullptr, {});
    m_filling = RunUntilDestroyed(Fill(content));
}

Task<> LeaderboardMenuContentFriends::Fill(Ref<LeaderboardMenuContentManager> content) {
    m_addFriendsButtonGroup->SetActive(false);
    m_headerEntryTemplate.Instantiate(content->entriesContainer()).Init();

    auto& friends = Services::Get<IFriendsService>();
    if (friends.status() != ServiceStatus::Synced) {
        content->SetSpecialState(SpecialState::Loading);
        co_await friends.Sync();
    }
    SceneObject& container = content->entriesContainer();
    // The status is checked again because the end of Sync does not by itself mean success;
    // anything but Synced counts as an error.
    if (friends.status() != ServiceStatus::Synced) {
        content->SetSpecialState(SpecialState::Error);
        co_return;
    }
    content->SetSpecialState(SpecialState::None);
    if (friends.list().empty()) {
        m_noFriendsBlock.Instantiate(container);
        co_return;
    }

    const std::string& playerId = Services::Get<OrvaneController>().PlayerId();
    const std::vector<LeaderboardEntry> board = FriendsExtensions::CreateLeaderboard(friends);
    if (!board.empty()) {
        AddTitle(container, kPlayedTitle);
        for (const LeaderboardEntry& entry : board) {
            const auto& rowTemplate = entry.playerId == playerId ? m_selfScoreTemplate : m_friendWithScoreTemplate;
            rowTemplate.Instantiate(container).Init(entry);
        }
    }
    bool titled = false;
    for (const FriendLeaderboardModel& buddy : friends.list()) {
        if (buddy.rawScore) {
            continue;
        }
        // `std::exchange` returns the old value, so the title is added just before the first
        // friend without a score. Three such friends give one title and three rows; none gives no
        // title.
        if (!std::exchange(titled, true)) {
            AddTitle(container, kNotPlayedTitle);
        }
        m_friendWithoutScoreTemplate.Instantiate(container).Init(buddy.displayName);
    }

    // Counted before the wait, so the reported number matches the rows just built even if the
    // friend list changes during those frames.
    const int friendsCount = static_cast<int>(friends.list().size());
    co_await Frames(kFramesToSettle);
    content->ScrollContentToTop();
    content->SetScrollingEnabled(true);
    content->SetContentInteractable(true);
    Services::Get<Analytics>().FriendsTabOpened(friendsCount);
}

void LeaderboardMenuContentFriends::AddTitle(SceneObject& container, std::string_view identifier) const {
    m_titleTemplate.Instantiate(container).SetIdentifier(TextId(identifier));
}

}  // namespace Tandwick
