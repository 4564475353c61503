#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/API/LeaderboardEntry.h"
#include "Game/GameProgress/Events/QuestData.h"
#include "Modules/Storage/IStorageData.h"

namespace Tandwick {

/// What the quest's screen showed last, so that it can point out what has changed since.
struct QuestScreenStorageData : IStorageData {
    static constexpr std::string_view kStorageName = "Game.Events.Quests.QuestScreenStorageData";

    int eventId = 0;
    std::optional<BadgeStageData> lastSeenBadgeStageData;
    std::map<std::string, int> collectedFruitsByPlayerId;
    DateTime eventEndDate;

    bool HasDataForEvent(int activeEventId, DateTime activeEventEndDate) const;
    // Nothing when the record is of another event.
    std::optional<BadgeStageData> GetLastSeenBadgeStageData(int activeEventId, DateTime activeEventEndDate) const;
    std::optional<int> GetCollectedFruits(int activeEventId, DateTime activeEventEndDate,
                                          const std::string& playerId) const;

    void Update(int activeEventId, DateTime activeEventEndDate, const std::optional<BadgeStageData>& badgeStageData,
                const std::optional<std::vector<LeaderboardEntry>>& leaderboard);

    RECORD(QuestScreenStorageData, (eventId, lastSeenBadgeStageData, collectedFruitsByPlayerId, eventEndDate))
};

}  // namespace Tandwick
