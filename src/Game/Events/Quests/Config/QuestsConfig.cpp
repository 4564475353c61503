/*
 * Looks up kinds and badges in the quest settings and checks that the settings agree with each
 * other. Validate uses GetConfig both to spot duplicates and to match the daily rotation against
 * the listed kinds, and passes each kind on to ValidateQuestElement. The quest's rules build on
 * what it establishes: at least one kind to collect, and badges in rank order with rising shares.
 */
#include "Game/Events/Quests/Config/QuestsConfig.h"

#include "Game/Events/ConfigRules.h"
#include "Game/Events/Quests/QuestReach.h"

namespace Tandwick {

using namespace ConfigRules;

REGISTER_ASSET(QuestsConfig);

const QuestConfig* QuestsConfig::GetConfig(QuestElementTypeId questId) const {
    return FindBy(quests, &QuestConfig::questId, questId);
}

const QuestBadgeConfig* QuestsConfig::GetBadgeConfig(EventRankTypeId typeId) const {
    return FindBy(questBadges, &QuestBadgeConfig::rank, typeId);
}

void QuestsConfig::Validate() const {
    Require(!questLeaderboardName.empty() && !questLeaderboardParamName.empty(), "the board needs a name and a stat");
    Require(minPlayersForQuestBalance > 0 && multiplayerForEachAdditionalFriendCount >= 0.0f,
            "a goal must count at least one player, and may not shrink with more");
    Require(HasEachRankInOrder(questBadges, &QuestBadgeConfig::rank), "questBadges must run from Bronze to Diamond");
    // Starting from 0 makes even the first badge take at least one item. Shares of 10, 20 and 20
    // fail at the third badge.
    int previousShare = 0;
    for (const QuestBadgeConfig& badge : questBadges) {
        Require(badge.elementsToCollect > previousShare, "each badge must take more items than the one before");
        previousShare = badge.elementsToCollect;
    }

    Require(!quests.empty(), "there must be something to collect");
    for (const QuestConfig& quest : quests) {
        const auto kind = EnumName(quest.questId);
        // A lookup by kind must lead back to this very entry, which it cannot do for a second
        // entry of the same kind.
        Require(GetConfig(quest.questId) == &quest, "{} is listed twice", kind);
        Require(quest.elementsPerLevel > 0, "{} is never placed", kind);
        ValidateQuestElement(quest);
    }
    for (const QuestElementTypeId kind : dailyQuestRotation) {
        Require(GetConfig(kind), "the rotation has {}, which quests does not list", EnumName(kind));
    }
}

}  // namespace Tandwick
