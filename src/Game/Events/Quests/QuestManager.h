#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Tasks/Task.h"
#include "Game/Events/Quests/Config/QuestsConfig.h"
#include "Game/Events/Quests/QuestElementPositionSettings.h"
#include "Game/GameProgress/Events/LiveEventData.h"

namespace Tandwick {

class Analytics;

/// Posted when the rank or the goal that a quest works towards has changed.
struct QuestBalanceChanged {};

/// Posted when the friends' counts have been applied to the quest, or seen on its screen.
struct QuestFriendsInfoUpdated {};

/// What the quest's board says of the friends who play it.
struct FriendsQuestStanding {
    /// With the player.
    int activePlayers = 1;
    int friendsItems = 0;
    /// As the board has it.
    std::optional<int> playerItems;
};

/// The rules of the quest: each day of an event hides one kind of collectible in its levels, and what the player and
/// their friends gather adds up to a shared badge, whose goals grow with the number who take part.
class QuestManager {
public:
    /// The badges are reported to `analytics`.
    QuestManager(std::shared_ptr<const QuestsConfig> config, DateTime questRotationStartDate, Analytics& analytics)
        : m_config(std::move(config)), m_questRotationStartDate(questRotationStartDate), m_analytics(&analytics) {}

    const QuestsConfig& config() const { return *m_config; }
    const std::string& questLeaderboardName() const { return m_config->questLeaderboardName; }
    const std::string& questLeaderboardParamName() const { return m_config->questLeaderboardParamName; }
    const QuestConfig* GetConfig(QuestElementTypeId activeQuestId) const { return m_config->GetConfig(activeQuestId); }
    const QuestBadgeConfig* GetBadgeConfig(EventRankTypeId rank) const { return m_config->GetBadgeConfig(rank); }
    const std::vector<QuestBadgeConfig>& GetBadgeConfigs() const { return m_config->questBadges; }

    // The stored quest. The caller commits.
    /// The kind changes at midnight UTC.
    QuestElementTypeId GetQuestIdForDate(DateTime date) const;
    /// A quest that names no event but ends with this one is given its id.
    static bool IsQuestValidForEvent(std::optional<QuestData>& questData, const EventData& eventData);
    void CreateQuestForDate(std::optional<QuestData>& questData, DateTime date, DateTime eventEndDate, int eventId);
    /// Says whether anything changed.
    [[nodiscard]] bool TryUpdateQuestForDate(std::optional<QuestData>& questData, const EventData& currentEvent,
                                             DateTime date);
    /// It always changes the record.
    void CollectBadge(LiveEventData& record, DateTime now, int eventId, EventRankTypeId collectedRankTypeId) const;

    // Goals. Counts of players include the player.
    int GetElementsToCollectBadge(int friendsCount, EventRankTypeId badgeRank) const;
    /// The first badge whose goal has not been reached, or null.
    const QuestBadgeConfig* GetNextPossibleBadgeConfig(int activePlayersCount, int totalCollectedElements) const;
    /// Its rank, or Diamond.
    EventRankTypeId GetNextLowerPossibleRank(int activePlayersCount, int totalCollectedElements) const;
    /// A stage works towards its rank. This is the same stage at the rank that it has reached, which may be None.
    BadgeStageData GetEarnedStage(BadgeStageData stage) const;

    // Friends.
    void UpdateBadgeStageData(BadgeStageData& stage, int activePlayersCount, int friendsCollectedElements) const;
    /// Updates the stage of the quest, or of the previous event, and says whether there was one; the caller commits.
    /// The player's own count never falls.
    [[nodiscard]] bool UpdateFriendsInfo(LiveEventData& record, int activePlayersCount, int friendsCollectedElements,
                                         bool usePrevious, std::optional<int> playerCollectedElements = {}) const;
    /// The same with what the quest's board says.
    [[nodiscard]] bool ApplyFriendsStanding(LiveEventData& record, const FriendsQuestStanding& standing) const;
    /// Reads the quest's board and the friends on it. None after a failure.
    Task<std::optional<FriendsQuestStanding>> RefreshQuestLeaderboardData() const;
    /// The same, at most once an hour; none when it is not yet time.
    Task<std::optional<FriendsQuestStanding>> RefreshQuestLeaderboardDataFromMainMenu(DateTime now,
                                                                                      bool isClockTrusted);

    // The items of a run are pending until the whole run is won.
    void ResetSequenceCollectedItems();
    void CollectItems(const std::string& levelId, int collectedCount);
    void TryUndoCollectedItems(const std::string& levelId) { m_itemsCollectedByLevel.erase(levelId); }
    void ClearPendingCollectedItems() { m_itemsCollectedByLevel.clear(); }
    /// Those that are pending.
    int itemsCollectedAtSequence() const;
    /// All of the run's, with so many in the level being played.
    int GetItemsCollectedAtSequence(const std::string& levelId, int levelCollectedItems) const;
    /// Adds to the player's count whatever the run has gained since it was last applied, and gives the new count when
    /// it did; the caller reports it to the quest's board and commits.
    [[nodiscard]] std::optional<int> TryApplyCollectedItems(LiveEventData& record);

    /// Only the last level is remembered, and for each star the first setting.
    void SaveElementPosition(const std::string& levelName, int starSiblingIndex,
                             const QuestElementPositionSetting& positionSetting);
    void ClearElementPositionSettings() { elementsPlace.reset(); }

    std::optional<QuestElementPositionSettings> elementsPlace;

private:
    using ItemsByLevel = std::map<std::string, int>;

    ItemsByLevel LatestItemsByLevel() const;

    // The steps of a stage's update, after its count and goal were brought up to date.
    /// Friends have left, or fewer are counted.
    static bool ShouldLowerBadgeRank(const BadgeStageData& stage, int previousTotal, int lowerGoal);
    static bool ShouldRiseBadgeRank(const BadgeStageData& stage);
    /// The same rank, for another number of players.
    static bool ShouldRiseTargetGoal(const BadgeStageData& stage, int previousGoal);
    /// Lowers or raises it to the first badge whose goal is not reached, or to Diamond.
    void RetargetBadgeRank(BadgeStageData& stage) const;

    std::shared_ptr<const QuestsConfig> m_config;
    DateTime m_questRotationStartDate;
    Analytics* m_analytics;
    ItemsByLevel m_itemsCollectedByLevel;
    ItemsByLevel m_submittedItemsCollectedByLevel;
    DateTime m_lastMainMenuQuestLeaderboardRefreshTime;
};

}  // namespace Tandwick
