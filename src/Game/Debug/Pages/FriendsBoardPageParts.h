#pragma once

#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/Wait.h"
#include "Game/Debug/LocalApi/LocalApiData.h"
#include "Game/Debug/PageParts.h"
#include "Game/GameProgress/Events/LiveEventData.h"
#include "Game/Services/Friends/FriendsScores.h"
#include "Game/Services/ServiceStatus.h"

namespace Tandwick {

class GameProgress;
class IFriendsService;
class LiveEventsManager;
class OrvaneController;
class OrvaneLeaderboards;
class PlayerProgress;

/// Syncs a friends service unless it is synced, then waits, frame by frame and for as long as it takes, until it is.
template <class FriendsService>
Task<> WaitUntilSynced(FriendsService& service) {
    if (service.status() != ServiceStatus::Synced) {
        co_await service.Sync();
    }
    co_await Until([&service] { return service.status() == ServiceStatus::Synced; });
}

/// Replaces the first record of `id`, or adds one.
void UpsertRecord(LocalApiLeaderboardData& board, const std::string& id, int score);

/// Removes every record of the player, under each name that the mock may have filed them: the controller's id,
/// the stand-in handle, and the platform profile's id and handle.
void ErasePlayerRecords(LocalApiLeaderboardData& board, const OrvaneController& controller);

/// "<Friends> in total: N", the number with a score, and one line for each friend.
std::string DescribeFriends(std::string_view friendsTitle, const std::vector<FriendLeaderboardModel>& friends);

/// Those of the list that have no score yet, at most `count` of them.
std::vector<FriendLeaderboardModel> FriendsWithoutScore(const std::vector<FriendLeaderboardModel>& friends, int count);

/// Empties the stored event's best run, if it has one, and commits.
void ResetBestEventResult(PlayerProgress& player);

/// The mock is the selected service and the player takes part in an event.
bool IsLocalApiWithEvent(const GameProgress& progress);

/// The two switches of what a board's end erases: the local data, and only the player's. Each change is committed.
void EraseAtEndSwitches(IContainer& page, PlayerProgress& player, bool LiveEventData::*eraseLocalData,
                        bool LiveEventData::*eraseOnlyUserData);

/// A slider with a row of step buttons under it for each step size.
void SliderWithSteps(IContainer& page, int& value, int min, int max, std::initializer_list<int> steps);

/// A page on the local mock's friends board of the running event or of its quest. It shows while the mock serves the
/// boards and the player takes part in an event, and finds the services that every such page uses when it is built.
class FriendsBoardPage : public ADebugMenu {
protected:
    /// The page's own rows, on a background.
    virtual void ConstructBoard(IContainer& block) = 0;
    /// Forgets what the page's own friends service has loaded.
    virtual void InvalidateOwnCache() const = 0;

    /// Forgets the loaded boards and friends, so that the screens load the edited data afresh.
    void InvalidateCache() const;
    /// Empties the board, and the stored event's best run with it.
    void EraseAllFromData(const std::string& boardName) const;

    PlayerProgress* m_player = nullptr;
    const LiveEventsManager* m_events = nullptr;
    const OrvaneController* m_controller = nullptr;

private:
    void Construct(IContainer& page) final;

    OrvaneLeaderboards* m_boards = nullptr;
    IFriendsService* m_friends = nullptr;
};

}  // namespace Tandwick
