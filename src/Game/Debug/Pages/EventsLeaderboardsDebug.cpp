/*
 * Edits the leaderboard records that the local API mock keeps for the event's global and friends
 * boards. Each edit takes a copy of the stored data, changes it, stores it back and then drops the
 * caches, in that order, so that later reads meet the new records. Erasing the player also resets
 * the best result in the progress. Enlisting and printing friends run as coroutines, because they
 * first wait for the friends service to sync.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Tasks/Scope.h"
#include "Game/Debug/LocalApi/LocalApiDataStorage.h"
#include "Game/Debug/Pages/FriendsBoardPageParts.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardEventScore.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Services/Friends/FriendsEventService.h"

namespace Tandwick {
namespace {

constexpr int kMostEnlisted = 100;
constexpr float kLongestRun = 240.0f;

/// Edits the local mock's boards of the current event, and what the end of an event erases.
class EventsLeaderboardsDebug final : public FriendsBoardPage {
    std::string Name() const override { return "Event Leaderboards"; }

    void ConstructBoard(IContainer& block) override {
        m_friendsEventService = &Services::Get<FriendsEventService>();
        block.Label("Clear user data:");
        // The board's name is read from the configuration at the press, not when the page is
        // built.
        block.Button("Erase from global").OnClick([this] { ErasePlayerFromData(Config().leaderboardName()); });
        block.Button("Erase from friends").OnClick([this] { ErasePlayerFromData(Config().friendLeaderboardName()); });
        block.Separator();
        block.Button("Erase all global data").OnClick([this] { EraseAllFromData(Config().leaderboardName()); });
        block.Button("Erase all friends data").OnClick([this] { EraseAllFromData(Config().friendLeaderboardName()); });
        block.Separator();
        block.Label("End event erase settings:");
        // The two member pointers tell the shared helper which flags of the player's event data
        // its switches edit.
        EraseAtEndSwitches(block, *m_player, &LiveEventData::eraseLocalDataAtEnd, &LiveEventData::eraseOnlyUserData);
        block.Separator();
        block.Button("Print friends data to log").OnClick([this] { m_routines.Run(PrintFriendsData()); });
        block.Label("Enlist more friends:");
        SliderFor(block, m_friendsToEnlist, 1, kMostEnlisted).ShowValue(true);
        block.Label("Min time:");
        SliderFor(block, m_minTime, 1.0f, kLongestRun).ShowValue(true, 2);
        block.Label("Max Time:");
        SliderFor(block, m_maxTime, 1.0f, kLongestRun).ShowValue(true, 2);
        block.Label("Max Stars:");
        SliderFor(block, m_maxStarsForGenerate, 1, 100).ShowValue(true);
        block.Label("Min Stars:");
        SliderFor(block, m_minStarsForGenerate, 1, 100).ShowValue(true);
        block.Button("Enlist").OnClick([this] { m_routines.Run(EnlistFriends()); });
    }

    const EventsConfig& Config() const { return m_events->config(); }

    void InvalidateOwnCache() const override { m_friendsEventService->InvalidateCache(); }

    // Removes the player's records from one board only, but the best result in the progress is
    // reset whichever board was chosen.
    void ErasePlayerFromData(const std::string& leaderboardName) const {
        LocalApiData data = LocalApiDataStorage::GetData();
        ErasePlayerRecords(data.GetLeaderboardData(leaderboardName), *m_controller);
        LocalApiDataStorage::SetData(std::move(data));
        ResetBestEventResult(*m_player);
        // Comes after SetData; dropped earlier, the caches could be filled again from the old
        // records.
        InvalidateCache();
    }

    // Gives random scores to friends who have none on the board yet. The sliders are read after
    // the wait, so values changed in the meantime count.
    Task<> EnlistFriends() {
        co_await WaitUntilSynced(*m_friendsEventService);
        RandomGenerator random(Random::Generator().Next());
        const std::vector<FriendLeaderboardModel> chosen =
            FriendsWithoutScore(m_friendsEventService->list(), m_friendsToEnlist);
        if (chosen.empty()) {
            Log::Error("No friends to enlist, generate more through API cheats");
            co_return;
        }
        // Taken after the wait, with no suspension before SetData, so changes stored while this
        // coroutine waited are not overwritten by an older copy.
        LocalApiData data = LocalApiDataStorage::GetData();
        // Refers into `data`, so every record must be added before `data` is moved away below.
        LocalApiLeaderboardData& board = data.GetLeaderboardData(Config().friendLeaderboardName());
        for (const FriendLeaderboardModel& each : chosen) {
            const int stars = random.Range(m_minStarsForGenerate, m_maxStarsForGenerate);
            const float time = random.Range(m_minTime, m_maxTime);
            const LeaderboardEventScore score{.totalSequenceTimeSec = time,
                                              .totalStars = stars,
                                              .pointsForStar = LeaderboardEventScore::kDefaultStarPrice};
            // The board stores the encoded raw score, not the time and stars it was built from.
            board.records.push_back({each.id, score.leaderboardRawScore()});
        }
        LocalApiDataStorage::SetData(std::move(data));
        InvalidateCache();
    }

    Task<> PrintFriendsData() {
        // Dropping the cache first makes the wait end on a newly loaded list instead of the one
        // already held.
        m_friendsEventService->InvalidateCache();
        co_await WaitUntilSynced(*m_friendsEventService);
        Log::Info("{}", DescribeFriends("Friends", m_friendsEventService->list()));
    }

    FriendsEventService* m_friendsEventService = nullptr;
    int m_friendsToEnlist = 1;
    int m_maxStarsForGenerate = 40;
    float m_maxTime = kLongestRun;
    int m_minStarsForGenerate = 1;
    float m_minTime = 40.0f;
    // Holds the running coroutines, which use the other members through `this`. Declared last, it
    // is destroyed before them.
    Scope m_routines;
};

REGISTER_DEBUG_MENU(EventsLeaderboardsDebug);

}  // namespace
}  // namespace Tandwick
