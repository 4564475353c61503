/*
 * Remembers the badge stage and each player's count as last seen for one event, so that they can
 * be compared with newer ones. Update replaces the whole snapshot, and the getters give nothing
 * unless both the event's id and its end date match it.
 */
#include "Game/Events/Quests/QuestScreenStorageData.h"

#include "Game/Events/Quests/QuestManager.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

bool QuestScreenStorageData::HasDataForEvent(int activeEventId, DateTime activeEventEndDate) const {
    return eventId == activeEventId && eventEndDate == activeEventEndDate;
}

std::optional<BadgeStageData> QuestScreenStorageData::GetLastSeenBadgeStageData(int activeEventId,
                                                                                DateTime activeEventEndDate) const {
    return HasDataForEvent(activeEventId, activeEventEndDate) ? lastSeenBadgeStageData : std::nullopt;
}

std::optional<int> QuestScreenStorageData::GetCollectedFruits(int activeEventId, DateTime activeEventEndDate,
                                                              const std::string& playerId) const {
    // None means that the player was not in the stored leaderboard, which differs from a stored
    // count of 0.
    const auto found = collectedFruitsByPlayerId.find(playerId);
    if (found == collectedFruitsByPlayerId.end() || !HasDataForEvent(activeEventId, activeEventEndDate)) {
        return std::nullopt;
    }
    return found->second;
}

void QuestScreenStorageData::Update(int activeEventId, DateTime activeEventEndDate,
                                    const std::optional<BadgeStageData>& badgeStageData,
                                    const std::optional<std::vector<LeaderboardEntry>>& leaderboard) {
    eventId = activeEventId;
    eventEndDate = activeEventEndDate;
    lastSeenBadgeStageData = badgeStageData;
    // Cleared before the check below, so without a leaderboard the old counts do not linger under
    // the new event. In that case nothing is posted either.
    collectedFruitsByPlayerId.clear();
    if (!leaderboard) {
        return;
    }
    for (const LeaderboardEntry& entry : *leaderboard) {
        if (!entry.playerId.empty()) {
            // If a player id appears twice, the later entry's score stays.
            collectedFruitsByPlayerId[entry.playerId] = static_cast<int>(entry.score);
        }
    }
    EventBus::Post(QuestFriendsInfoUpdated{});
}

}  // namespace Tandwick
