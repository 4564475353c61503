/*
 * Edits and describes the friends boards that the local mock API serves, as shared parts for debug
 * pages. The helpers that take a board or a list work on what they are handed and store nothing;
 * those that take a PlayerProgress commit their changes to it. FriendsBoardPage looks up its
 * services when the page is built, and its later actions rely on those pointers. Erasing a board
 * takes the mock's data, changes it, writes it back and only then drops the caches, so that the
 * next load meets the new records.
 */
#include "Game/Debug/Pages/FriendsBoardPageParts.h"

#include "Game/API/ApiFactory.h"
#include "Game/Debug/LocalApi/LocalApiDataStorage.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Services/Friends/IFriendsService.h"

namespace Tandwick {
namespace {

/// The name that the mock files the player under when the platform gives none.
constexpr std::string_view kStandInHandle = "PlayerName";

}  // namespace

void UpsertRecord(LocalApiLeaderboardData& board, const std::string& id, int score) {
    // Only the first match is updated: if a board holds the same id twice, the later record keeps
    // its score.
    const auto found = std::ranges::find(board.records, id, &LocalApiRecord::id);
    if (found != board.records.end()) {
        found->score = score;
    } else {
        board.records.push_back({id, score});
    }
}

void ErasePlayerRecords(LocalApiLeaderboardData& board, const OrvaneController& controller) {
    const Orvane::Profile profile = controller.GetPlayerProfile();
    std::vector<std::string> identities{controller.PlayerId(), std::string(kStandInHandle)};
    for (const std::string& identity : {profile.playerId, profile.handle}) {
        // An empty profile field is left out, because an empty entry in the list would match
        // records whose id is empty.
        if (!identity.empty()) {
            identities.push_back(identity);
        }
    }
    std::erase_if(board.records, [&identities](const LocalApiRecord& record) {
        return std::ranges::find(identities, record.id) != identities.end();
    });
}

std::string DescribeFriends(std::string_view friendsTitle, const std::vector<FriendLeaderboardModel>& friends) {
    // A friend counts as scored when rawScore holds a value, even zero. Of three friends with one
    // unscored, the text reports 3 in total and 2 with score.
    const auto withScore = std::ranges::count_if(friends, [](const auto& each) { return each.rawScore.has_value(); });
    std::string text = fmt::format("{} in total: {}\n", friendsTitle, friends.size());
    text += fmt::format("{} with score: {}\n", friendsTitle, withScore);
    for (const FriendLeaderboardModel& each : friends) {
        text += fmt::format("{}: {}\n", each.displayName,
                            each.rawScore ? std::to_string(*each.rawScore) : std::string("No score"));
    }
    return text;
}

std::vector<FriendLeaderboardModel> FriendsWithoutScore(const std::vector<FriendLeaderboardModel>& friends, int count) {
    std::vector<FriendLeaderboardModel> chosen;
    for (const FriendLeaderboardModel& each : friends) {
        // Tested before each friend is looked at, so a count of zero or less gives an empty list.
        // With a count of 2, a scored friend A and unscored B, C and D, the result is B and C.
        if (static_cast<int>(chosen.size()) >= count) {
            break;
        }
        if (!each.rawScore) {
            chosen.push_back(each);
        }
    }
    return chosen;
}

void ResetBestEventResult(PlayerProgress& player) {
    std::optional<EventData>& current = player.GetProgress().eventData.current;
    // The commit happens only when there was a result to clear, so calling this again changes and
    // commits nothing.
    if (current && !current->bestLevelSequenceResult.IsEmpty()) {
        current->bestLevelSequenceResult = {};
        player.CommitProgress();
    }
}

bool IsLocalApiWithEvent(const GameProgress& progress) {
    return ApiFactory::GetSelectedApiType() == ApiType::Local && progress.eventData.current.has_value();
}

void EraseAtEndSwitches(IContainer& page, PlayerProgress& player, bool LiveEventData::*eraseLocalData,
                        bool LiveEventData::*eraseOnlyUserData) {
    for (const auto& [label, field] :
         {std::pair{"Erase local data", eraseLocalData}, {"Erase only user data", eraseOnlyUserData}}) {
        // The member pointer is captured by value because the loop variable is gone by the time
        // the switch is used. The player is captured by reference and must outlive the page.
        page.CheckBox(label, player.GetProgress().eventData.*field).OnValueChanged([field, &player](bool erase) {
            player.GetProgress().eventData.*field = erase;
            player.CommitProgress();
        });
    }
}

void FriendsBoardPage::Construct(IContainer& page) {
    m_player = &Services::Get<PlayerProgress>();
    m_events = &Services::Get<LiveEventsManager>();
    m_controller = &Services::Get<OrvaneController>();
    m_boards = &Services::Get<OrvaneLeaderboards>();
    m_friends = &Services::Get<IFriendsService>();
    // The condition reads m_player, so the lookups above have to come first.
    page.ShowIf(
        [this] { return IsLocalApiWithEvent(m_player->GetProgress()); },
        [this](IContainer& shown) { shown.WithBackground([this](IContainer& block) { ConstructBoard(block); }); });
}

void FriendsBoardPage::InvalidateCache() const {
    m_boards->ResetCache();
    m_friends->InvalidateCache();
    InvalidateOwnCache();
}

void FriendsBoardPage::EraseAllFromData(const std::string& boardName) const {
    LocalApiData data = LocalApiDataStorage::GetData();
    data.GetLeaderboardData(boardName).records.clear();
    LocalApiDataStorage::SetData(std::move(data));
    ResetBestEventResult(*m_player);
    // Comes last, once both the board and the best result are changed; dropped earlier, the caches
    // could be filled again with the old records.
    InvalidateCache();
}

void SliderWithSteps(IContainer& page, int& value, int min, int max, std::initializer_list<int> steps) {
    // The callbacks hold a reference to the value, so it must outlive the page's controls. A field
    // of the page object will do, a local of the building method will not.
    page.IntSlider([&value] { return value; }).MinMax(min, max).ShowValue(true).OnValueChanged([&value](int v) {
        value = v;
    });
    for (const int step : steps) {
        page.Horizontal([&value, step](IContainer& row) {
            // Step sizes 1 and 5 give the pairs "--", "++" and "-5", "+5".
            row.Button(step == 1 ? "--" : fmt::format("-{}", step)).OnClick([&value, step] { value -= step; });
            row.Button(step == 1 ? "++" : fmt::format("+{}", step)).OnClick([&value, step] { value += step; });
        });
    }
}

}  // namespace Tandwick
