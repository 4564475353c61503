#pragma once

#include <string>
#include <vector>

#include "Game/Events/Quests/Config/QuestConfig.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

/// One rank of the quest's badge.
struct QuestBadgeConfig {
    TextId fullNameIdentifier;
    EventRankTypeId rank = EventRankTypeId::Bronze;
    TextId shortNameIdentifier;
    Asset<Sprite> badgeBackgroundSprite;
    Asset<Sprite> smallIconSprite;
    /// One player's share of the goal.
    int elementsToCollect = 0;
    /// Markup that gives {0} the rank's colour.
    std::string colorCodeFormat;

    RECORD(QuestBadgeConfig, (fullNameIdentifier, rank, shortNameIdentifier, badgeBackgroundSprite, smallIconSprite,
                              elementsToCollect, colorCodeFormat))
};

/// The quest that friends share during an event: what they collect on each day, and how much a badge takes.
struct QuestsConfig {
    std::vector<QuestConfig> quests;
    std::string questLeaderboardName;
    std::string questLeaderboardParamName;
    /// The part of a share that each player beyond the minimum adds to a goal.
    float multiplayerForEachAdditionalFriendCount = 0.5f;
    /// A goal is never less than the shares of so many players.
    int minPlayersForQuestBalance = 2;
    /// How many players the quest's screen suggests as friends.
    int numberOfRecommendation = 3;
    /// From Bronze to Diamond.
    std::vector<QuestBadgeConfig> questBadges;
    /// One kind a day, round and round.
    std::vector<QuestElementTypeId> dailyQuestRotation;

    // Null when there is none.
    const QuestConfig* GetConfig(QuestElementTypeId questId) const;
    const QuestBadgeConfig* GetBadgeConfig(EventRankTypeId typeId) const;

    void Validate() const;

    RECORD(QuestsConfig,
           (quests, questLeaderboardName, questLeaderboardParamName, multiplayerForEachAdditionalFriendCount,
            minPlayersForQuestBalance, numberOfRecommendation, questBadges, dailyQuestRotation))
};

}  // namespace Tandwick
