/*
 * Turns the rows held by a friends service into one sorted, numbered board with the player's own
 * row added. Each CreateLeaderboard overload finds that row its own way and hands it to Rank with
 * the friends: today's and the event's come from stored progress, the quest's from the fetched row
 * or, failing that, from progress. Nothing here fetches, so a service that holds no rows leaves a
 * board of at most the player.
 */
#include "Game/Services/Friends/FriendsExtensions.h"

#include <algorithm>
#include <limits>

#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/Leaderboards/Leaderboard.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Services/Friends/FriendsEventService.h"
#include "Game/Services/Friends/FriendsQuestService.h"
#include "Game/Services/Friends/IFriendsService.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick::FriendsExtensions {
namespace {

// The score must be present: value() throws on an empty one, so callers test rawScore first.
LeaderboardEntry ToEntry(const FriendLeaderboardModel& row) {
    return {.playerId = row.id, .playerHandle = row.displayName, .score = row.rawScore.value()};
}

template <ILeaderboardScore TScore>
std::optional<LeaderboardEntry> PlayerEntryOf(const TScore& score) {
    // A score that TryPack can't pack gives no row, and the player is then left off the board.
    const auto raw = TryPack(score);
    return raw ? std::optional(CreatePlayerEntry(*raw)) : std::nullopt;
}

std::optional<LeaderboardEntry> TodayPlayerEntry() {
    const LevelDescription level = Services::Get<LevelPackRegistry>().GetTodayLevel(Services::Get<ProtectedTime>());
    const GameProgress& progress = Services::Get<PlayerProgress>().GetProgress();
    const LevelRecord* record = progress.TryGetLevelProgress(level.levelDate());
    // A level record alone isn't enough: until its daily is completed the player has no row.
    if (!record || !record->daily.completed) {
        return std::nullopt;
    }
    return PlayerEntryOf(LeaderboardLevelScore::FromLevelScore(record->bestScore, progress.leagueLevel));
}

std::optional<LeaderboardEntry> EventPlayerEntry() {
    const GameProgress& progress = Services::Get<PlayerProgress>().GetProgress();
    const LiveEventData& events = progress.eventData;
    // HasData goes first, because events.current is dereferenced right after it.
    if (!events.HasData() || events.current->bestLevelSequenceResult.IsEmpty()) {
        return std::nullopt;
    }
    const EventsConfig& config = Services::Get<LiveEventsManager>().config();
    return PlayerEntryOf(LeaderboardEventScore::CreateFromBestSequenceResultData(progress, config));
}

std::vector<LeaderboardEntry> Rank(const std::vector<FriendLeaderboardModel>& friends,
                                   const std::optional<LeaderboardEntry>& player,
                                   int minScore = std::numeric_limits<int>::min()) {
    std::vector<LeaderboardEntry> board;
    for (const FriendLeaderboardModel& row : friends) {
        if (row.rawScore && *row.rawScore >= minScore) {
            board.push_back(ToEntry(row));
        }
    }
    if (player) {
        board.push_back(*player);
    }
    // The sort must be stable, since the player is appended last and so stays behind friends with
    // the same score. Friends at 30 and 50 with the player at 50 give friend 50, player 50, friend
    // 30.
    std::ranges::stable_sort(board, std::greater(), &LeaderboardEntry::score);
    Renumber(board);
    return board;
}

}  // namespace

std::vector<LeaderboardEntry> CreateLeaderboard(const IFriendsService& friends) {
    return Rank(friends.list(), TodayPlayerEntry());
}

std::vector<LeaderboardEntry> CreateLeaderboard(const FriendsEventService& friends) {
    return Rank(friends.list(), EventPlayerEntry());
}

std::vector<LeaderboardEntry> CreateLeaderboard(const FriendsQuestService& friends, bool previous) {
    const FriendLeaderboardModel& own = previous ? friends.previousPlayer() : friends.player();
    const auto player = own.rawScore ? ToEntry(own) : CreateQuestPlayerEntryFromProgress(previous);
    // With a floor of 1, friends at 0 and 4 and a player at 0 give 4, then the player's 0: the
    // floor isn't applied to the player.
    return Rank(previous ? friends.previous() : friends.list(), player, /*minScore=*/1);
}

LeaderboardEntry CreatePlayerEntry(std::int64_t score) {
    const Orvane::Profile profile = Services::Get<OrvaneController>().GetPlayerProfile();
    return {.playerId = profile.playerId, .playerHandle = profile.handle, .score = score};
}

std::optional<LeaderboardEntry> CreateQuestPlayerEntryFromProgress(bool previous) {
    const LiveEventData& events = Services::Get<PlayerProgress>().GetProgress().eventData;
    std::optional<BadgeStageData> stage;
    if (previous && events.previous) {
        stage = events.previous->lastKnownQuestBadgeStage;
    } else if (!previous && events.quest) {
        stage = events.quest->badgeStageData;
    }
    return events.HasData() && stage ? std::optional(CreatePlayerEntry(stage->elementCollectedByPlayer)) : std::nullopt;
}

}  // namespace Tandwick::FriendsExtensions
