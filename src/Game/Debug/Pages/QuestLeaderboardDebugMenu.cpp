/*
 * Builds the page that edits what the local API mock stores for the daily quest's friends board.
 * Buttons that change data fetch a LocalApiData, alter it in memory, hand it back with SetData and
 * then invalidate the caches, so that the next read meets the new records. Enlisting and printing
 * are coroutines started in m_routines, because both wait for the friends service to be synced
 * before they read its list. ConstructBoard has to run first, as it sets the service pointer that
 * the cache and routine code uses.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Tasks/Scope.h"
#include "Game/Debug/LocalApi/LocalApiDataStorage.h"
#include "Game/Debug/Pages/FriendsBoardPageParts.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Services/Friends/FriendsQuestService.h"

namespace Tandwick {
namespace {

/// Edits the local mock's friends board of the daily quest, its friend list, and what the end of a quest erases.
class QuestLeaderboardDebugMenu final : public FriendsBoardPage {
    std::string Name() const override { return "Quest Leaderboards"; }

    void ConstructBoard(IContainer& block) override {
        // Set before the buttons are built, because InvalidateOwnCache and both routines
        // dereference it.
        m_friendsQuestService = &Services::Get<FriendsQuestService>();
        block.Label("Clear user data:");
        block.Button("Erase from friends").OnClick([this] { ErasePlayerFromData(); });
        block.Separator();
        // The board's name is asked for at the click, not when the page is built, so it belongs to
        // the quest that is current then.
        block.Button("Erase all friends data").OnClick([this] { EraseAllFromData(QuestBoardName()); });
        block.Separator();
        block.Label("End quest erase settings:");
        // The two member pointers tell the shared switches which LiveEventData flags to edit.
        EraseAtEndSwitches(block, *m_player, &LiveEventData::eraseQuestLocalDataAtEnd,
                           &LiveEventData::eraseOnlyQuestUserData);
        block.Separator();
        block.Button("Print friends data to log").OnClick([this] { m_routines.Run(PrintFriendsData()); });
        block.Label("Enlist more friends:");
        SliderWithSteps(block, m_friendsToEnlist, 1, 20, {1});
        block.Label("Max Points:");
        SliderWithSteps(block, m_maxPointsToGenerate, 1, 999, {1, 10});
        block.Label("Min Points:");
        SliderWithSteps(block, m_minPointsToGenerate, 1, 999, {1, 10});
        block.Button("Enlist").OnClick([this] { m_routines.Run(EnlistFriends()); });
        block.Separator();
        block.Label("Add friend from event leaderboard:");
        SliderWithSteps(block, m_playersToAdd, 1, 10, {1});
        block.Button("Add").OnClick([this] { AddFriendsFromEventLeaderboard(); });
    }

    const std::string& QuestBoardName() const { return m_events->quest.questLeaderboardName(); }

    void InvalidateOwnCache() const override { m_friendsQuestService->InvalidateCache(); }

    /// Also forgets what the quest had counted, so that the board and the quest agree.
    void ErasePlayerFromData() const {
        LocalApiData data = LocalApiDataStorage::GetData();
        ErasePlayerRecords(data.GetLeaderboardData(QuestBoardName()), *m_controller);
        LocalApiDataStorage::SetData(std::move(data));
        // The progress may hold no quest; then there is no stage to clear, and nothing is
        // committed.
        if (std::optional<QuestData>& quest = m_player->GetProgress().eventData.quest) {
            quest->badgeStageData = BadgeStageData{};
            m_player->CommitProgress();
        }
        InvalidateCache();
    }

    /// Makes friends of players on the event's global board. Their quest points come from the quest board alone.
    void AddFriendsFromEventLeaderboard() {
        LocalApiData data = LocalApiDataStorage::GetData();
        std::vector<std::string> friends = data.GetFriends();
        const Orvane::Profile self = m_controller->GetPlayerProfile();
        const auto isExcluded = [&](const std::string& id) {
            // The player is compared by playerId and by handle, so a record under either one is
            // left out, as are those who are friends already.
            return id == self.playerId || id == self.handle || std::ranges::find(friends, id) != friends.end();
        };
        // The list outlives the click. Without clearing it, candidates of an earlier "Add" would
        // be taken again, although they are friends by now.
        m_leaderboardEntryIds.clear();
        for (const LocalApiRecord& record : data.GetLeaderboardData(m_events->config().leaderboardName()).records) {
            // The second test drops an id that the board lists twice: friends does not grow during
            // this loop, so isExcluded alone would let the repeat through.
            if (!isExcluded(record.id) &&
                std::ranges::find(m_leaderboardEntryIds, record.id) == m_leaderboardEntryIds.end()) {
                m_leaderboardEntryIds.push_back(record.id);
            }
        }
        int added = 0;
        for (const std::string& id : m_leaderboardEntryIds) {
            // Takes candidates from the front. With 5 candidates and 2 wanted, the first 2 are
            // added; with 3 candidates and 5 wanted, all 3 are.
            if (added >= m_playersToAdd) {
                break;
            }
            friends.push_back(id);
            Log::Info("Added friend {}", id);
            ++added;
        }
        // friends is a separate list, so it has to go back into data before data is moved into the
        // storage.
        data.SetFriends(std::move(friends));
        LocalApiDataStorage::SetData(std::move(data));
        Log::Warning("Added {} friends", added);
        InvalidateCache();
    }

    Task<> EnlistFriends() {
        co_await WaitUntilSynced(*m_friendsQuestService);
        RandomGenerator random(Random::Generator().Next());
        const std::vector<FriendLeaderboardModel> chosen =
            FriendsWithoutScore(m_friendsQuestService->list(), m_friendsToEnlist);
        if (chosen.empty()) {
            Log::Error("No friends to enlist, generate more through API cheats");
            co_return;
        }
        LocalApiData data = LocalApiDataStorage::GetData();
        // A reference into data: records pushed here travel with it to SetData, and board must not
        // be used after that move.
        LocalApiLeaderboardData& board = data.GetLeaderboardData(QuestBoardName());
        for (const FriendLeaderboardModel& each : chosen) {
            board.records.push_back({each.id, random.Range(m_minPointsToGenerate, m_maxPointsToGenerate)});
        }
        LocalApiDataStorage::SetData(std::move(data));
        InvalidateCache();
    }

    Task<> PrintFriendsData() {
        // Dropped first, so that the wait below is for a newly loaded list and the log does not
        // show one cached earlier.
        m_friendsQuestService->InvalidateCache();
        co_await WaitUntilSynced(*m_friendsQuestService);
        Log::Info("{}", DescribeFriends("Friends", m_friendsQuestService->list()));
    }

    FriendsQuestService* m_friendsQuestService = nullptr;
    int m_friendsToEnlist = 1;
    int m_maxPointsToGenerate = 1;
    int m_minPointsToGenerate = 1;
    int m_playersToAdd = 1;
    /// The candidates of the last "Add", in board order.
    std::vector<std::string> m_leaderboardEntryIds;
    // Declared last and therefore destroyed first, while the members that the coroutines reach
    // through this still exist.
    Scope m_routines;
};

REGISTER_DEBUG_MENU(QuestLeaderboardDebugMenu);

}  // namespace
}  // namespace Tandwick
