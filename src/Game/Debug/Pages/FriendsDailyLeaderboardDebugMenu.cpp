/*
 * Fills and edits the friends board that the local mock API keeps for today's level, so that the
 * friends tab can be tried without real friends. Each edit follows one path: take the mock's data,
 * change the board through FriendsBoard, write the data back, then drop the caches of the boards
 * and the friends service. Scores set or generated here are packed by CreateDailyRawScore, while
 * those taken over from the daily board are already raw and are copied as they are. The actions
 * that need the synced friend list run as tasks in m_routines.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Tasks/Scope.h"
#include "Game/API/ApiFactory.h"
#include "Game/Debug/LocalApi/LocalApiDataStorage.h"
#include "Game/Debug/LocalApi/LocalApiDataViewer.h"
#include "Game/Debug/Pages/FriendsBoardPageParts.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardLevelScore.h"
#include "Game/Services/Friends/IFriendsService.h"

namespace Tandwick {
namespace {

// These limits bound the sliders below. The score and league limits also bound the clamps in
// CreateDailyRawScore.
constexpr int kMostScore = 16383;
constexpr int kMostLeagueLevel = 7;
constexpr float kMostTime = 163.83f;

/// Fills the local mock's friends board of today's level, and its friend list.
class FriendsDailyLeaderboardDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "FriendsDaily leaderboard"; }

    void Construct(IContainer& page) override {
        m_friendsService = &Services::Get<IFriendsService>();
        m_boards = &Services::Get<OrvaneLeaderboards>();
        // The controls depend only on the selected API type, so they show without a running event.
        page.ShowIf([] { return ApiFactory::GetSelectedApiType() == ApiType::Local; },
                    [this](IContainer& shown) {
                        shown.WithBackground([this](IContainer& block) { ConstructDailyFriendsLeaderboard(block); });
                    });
    }

    void ConstructDailyFriendsLeaderboard(IContainer& block) {
        block.Label("Clear daily friends data:");
        block.Button("Erase self from friends").OnClick([this] { ErasePlayerFromData(); });
        block.Button("Erase all friends data").OnClick([this] { EraseAllFromData(); });
        block.Separator();
        block.Button("Open daily friends data wizard")
            .OnClick([this] { LocalApiDataViewer::Open(DailyFriendsLeaderboardName()); })
            .HideMenuOnClick();
        block.Separator();
        block.Label("Add friend from daily leaderboard:");
        SliderFor(block, m_friendsToAddFromLeaderboard, 1, 20).ShowValue(true);
        block.Button("Add").OnClick([this] { AddFriendsFromDailyLeaderboard(); });
        block.Separator();
        // Printing and enlisting wait for the friends service and so run as tasks; the other
        // buttons do their work within the click.
        block.Button("Print friends data to log").OnClick([this] { m_routines.Run(PrintFriendsData()); });
        block.Label("Enlist more friends:");
        SliderFor(block, m_friendsToEnlist, 1, 20).ShowValue(true);
        block.Label("Min score:");
        SliderFor(block, m_minScoreToGenerate, 1, kMostScore).ShowValue(true);
        block.Label("Max score:");
        SliderFor(block, m_maxScoreToGenerate, 1, kMostScore).ShowValue(true);
        block.Button("Enlist").OnClick([this] { m_routines.Run(EnlistFriends()); });
        block.Separator();
        block.Label("Edit all friend values:");
        block.Label("Score:");
        SliderFor(block, m_scoreToSet, 1, kMostScore).ShowValue(true);
        block.Label("Time:");
        SliderFor(block, m_timeToSet, 0.0f, kMostTime).ShowValue(true, 2);
        block.Label("League level:");
        SliderFor(block, m_leagueLevelToSet, 0, kMostLeagueLevel).ShowValue(true);
        block.Button("Set all friend scores").OnClick([this] { SetAllFriendScores(); });
    }

    // Built anew on each call from today's board, so the name follows a change of day while the
    // page is open. A daily board named "abc" gives "abc_FRIENDS".
    std::string DailyFriendsLeaderboardName() const {
        return fmt::format("{}_FRIENDS", m_boards->leaderboardTodayLevelCompleted().name());
    }

    // The reference points into the data passed in. Changes made through it reach the mock only
    // when that same data is handed to SetData.
    LocalApiLeaderboardData& FriendsBoard(LocalApiData& data) const {
        return data.GetLeaderboardData(DailyFriendsLeaderboardName());
    }

    /// Packed as the game packs a day's score, so that the friends tab reads it as it would a real one.
    int CreateDailyRawScore(int score) const {
        // Score and league level are clamped, so a score of 0 is packed as 1 and a level of 9 as
        // 7. The time is passed on as it stands.
        return LeaderboardLevelScore::EncodeRawScore(Clamp(score, 1, kMostScore), m_timeToSet,
                                                     Clamp(m_leagueLevelToSet, 0, kMostLeagueLevel));
    }

    void InvalidateCache() const {
        m_boards->ResetCache();
        m_friendsService->InvalidateCache();
    }

    void Store(LocalApiData data) const {
        // The data is written before the caches are dropped, so that whatever reloads afterwards
        // reads the new version.
        LocalApiDataStorage::SetData(std::move(data));
        InvalidateCache();
    }

    void ErasePlayerFromData() const {
        LocalApiData data = LocalApiDataStorage::GetData();
        FriendsBoard(data).RemoveLocalPlayer();
        Store(std::move(data));
    }

    void EraseAllFromData() const {
        LocalApiData data = LocalApiDataStorage::GetData();
        // Clears only the scores; the mock's friend list stays, so the same friends can be
        // enlisted again.
        FriendsBoard(data).records.clear();
        Store(std::move(data));
    }

    void AddFriendsFromDailyLeaderboard() const {
        LocalApiData data = LocalApiDataStorage::GetData();
        std::vector<std::string> friends = data.GetFriends();
        const std::string todayName = m_boards->leaderboardTodayLevelCompleted().name();
        // Copied, so that the loop does not walk records inside the data that it edits through
        // FriendsBoard.
        const std::vector<LocalApiRecord> today = data.GetLeaderboardData(todayName).records;
        int added = 0;
        for (const LocalApiRecord& record : today) {
            if (added >= m_friendsToAddFromLeaderboard) {
                break;
            }
            // Skipped records do not count towards the limit. With a limit of 2 and the records
            // player, A (already a friend), B, C and D, the loop adds B and C and stops at D.
            // Since each new friend joins the list at once, an id that the board holds twice is
            // added once.
            if (record.id.empty() || LocalApiRecord::IsLocalPlayerId(record.id) ||
                std::ranges::find(friends, record.id) != friends.end()) {
                continue;
            }
            friends.push_back(record.id);
            UpsertRecord(FriendsBoard(data), record.id, record.score);
            Log::Info("Added daily friend {}", record.id);
            ++added;
        }
        data.SetFriends(std::move(friends));
        LocalApiDataStorage::SetData(std::move(data));
        Log::Warning("Added {} daily friends", added);
        InvalidateCache();
    }

    void SetAllFriendScores() const {
        LocalApiData data = LocalApiDataStorage::GetData();
        // Leaves before anything is written, so an empty friend list keeps the stored board and
        // the caches as they are.
        if (data.GetFriends().empty()) {
            Log::Error("No friends to edit, create or find friends through API cheats");
            return;
        }
        // Packed once: every friend gets the same score, time and league level, and those without
        // a record gain one.
        const int raw = CreateDailyRawScore(m_scoreToSet);
        for (const std::string& id : data.GetFriends()) {
            UpsertRecord(FriendsBoard(data), id, raw);
        }
        Store(std::move(data));
    }

    Task<> EnlistFriends() {
        co_await WaitUntilSynced(*m_friendsService);
        // Friends who already have a score are passed over, so pressing the button again goes on
        // to further friends instead of rolling new scores for the same ones. If fewer are
        // unscored than asked for, all of those are taken.
        const std::vector<FriendLeaderboardModel> chosen =
            FriendsWithoutScore(m_friendsService->list(), m_friendsToEnlist);
        if (chosen.empty()) {
            Log::Error("No daily friends to enlist, create or find more friends through API cheats");
            co_return;
        }
        RandomGenerator random(Random::Generator().Next());
        // The two sliders move independently, so the bounds are put in order first: a minimum of
        // 9000 with a maximum of 3000 gives 3000 to 9000. With the default settings the call below
        // is Range(1000, 12001).
        const int lo = std::min(m_minScoreToGenerate, m_maxScoreToGenerate);
        const int hi = std::max(m_minScoreToGenerate, m_maxScoreToGenerate);
        // Read after the wait, not before it, so that edits made to the mock while the sync was
        // running are not overwritten by an older copy.
        LocalApiData data = LocalApiDataStorage::GetData();
        for (const FriendLeaderboardModel& each : chosen) {
            UpsertRecord(FriendsBoard(data), each.id, CreateDailyRawScore(random.Range(lo, hi + 1)));
        }
        Store(std::move(data));
    }

    Task<> PrintFriendsData() {
        // Dropped before the wait; doing it afterwards would discard the very list that is about
        // to be printed.
        m_friendsService->InvalidateCache();
        co_await WaitUntilSynced(*m_friendsService);
        Log::Info("{}", DescribeFriends("Daily friends", m_friendsService->list()));
    }

    IFriendsService* m_friendsService = nullptr;
    OrvaneLeaderboards* m_boards = nullptr;
    int m_friendsToAddFromLeaderboard = 1;
    int m_friendsToEnlist = 1;
    int m_leagueLevelToSet = 1;
    int m_maxScoreToGenerate = 12000;
    int m_minScoreToGenerate = 1000;
    int m_scoreToSet = 9000;
    float m_timeToSet = 40.0f;
    // Declared last and therefore destroyed first, while the fields that its tasks use still
    // exist.
    Scope m_routines;
};

REGISTER_DEBUG_MENU(FriendsDailyLeaderboardDebugMenu);

}  // namespace
}  // namespace Tandwick
