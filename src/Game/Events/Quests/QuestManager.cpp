/*
 * Picks the day's collectible, keeps the stored quest in step with the running event, and turns
 * the items of the player and their friends into a badge rank and goal. Items found in levels
 * wait, level by level, until TryApplyCollectedItems moves the gain into the player's count;
 * UpdateBadgeStageData adds the friends' items to that count and retargets the rank.
 * RefreshQuestLeaderboardData fetches the friends' figures, and ApplyFriendsStanding puts them
 * into the record.
 */
#include "Game/Events/Quests/QuestManager.h"

#include <cmath>

#include "Game/Analytics/Analytics.h"
#include "Game/Events/Quests/QuestTally.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Services/Friends/FriendsQuestService.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

constexpr TimeSpan kMainMenuQuestLeaderboardRefreshCooldown = std::chrono::hours(1);

// Does no range check, so callers must mind the ends: one step down from Bronze leaves the ranks
// that have a badge.
EventRankTypeId Step(EventRankTypeId rank, int steps) {
    return static_cast<EventRankTypeId>(static_cast<int>(rank) + steps);
}

int Sum(const std::map<std::string, int>& itemsByLevel) {
    int sum = 0;
    for (const auto& [level, items] : itemsByLevel) {
        sum += items;
    }
    return sum;
}

BadgeStageData* CurrentStage(LiveEventData& record) {
    auto& quest = record.quest;
    return quest && quest->badgeStageData ? &*quest->badgeStageData : nullptr;
}

BadgeStageData* PreviousStage(LiveEventData& record) {
    auto& event = record.previous;
    return event && event->lastKnownQuestBadgeStage ? &*event->lastKnownQuestBadgeStage : nullptr;
}

/// The event's record outlives the quest, and the result is worked out from its copy.
void CopyToCurrentEvent(LiveEventData& record, const BadgeStageData& stage) {
    if (auto& event = record.current) {
        event->lastKnownQuestBadgeStage = stage;
    }
}

}  // namespace

QuestElementTypeId QuestManager::GetQuestIdForDate(DateTime date) const {
    const auto& rotation = m_config->dailyQuestRotation;
    if (rotation.empty()) {
        return m_config->quests.front().questId;
    }
    // The remainder of a negative number is negative in C++, so the length is added and the
    // remainder taken again. With three kinds, the day before the start date gives -1, then 2,
    // which is the last kind.
    const int length = static_cast<int>(rotation.size());
    return rotation[((date.Date() - m_questRotationStartDate).Days() % length + length) % length];
}

// Not a pure check: a quest with event id 0 takes on the event's id here, but only once the end
// dates have matched.
bool QuestManager::IsQuestValidForEvent(std::optional<QuestData>& questData, const EventData& eventData) {
    if (!questData || eventData.eventId <= 0 || questData->activeUntil != eventData.endDate) {
        return false;
    }
    if (questData->eventId == 0) {
        questData->eventId = eventData.eventId;
    }
    return questData->eventId == eventData.eventId;
}

void QuestManager::CreateQuestForDate(std::optional<QuestData>& questData, DateTime date, DateTime eventEndDate,
                                      int eventId) {
    // For a single player the goal is the badge's base goal, so it does not matter that the new
    // quest is not stored yet.
    const BadgeStageData stage{.activePlayersCount = 1,
                               .requiredElements = GetElementsToCollectBadge(1, EventRankTypeId::Bronze)};
    questData = QuestData{eventId, GetQuestIdForDate(date), stage, eventEndDate};
    // The remembered places belong to the collectibles of the quest just replaced.
    ClearElementPositionSettings();
}

bool QuestManager::TryUpdateQuestForDate(std::optional<QuestData>& questData, const EventData& currentEvent,
                                         DateTime date) {
    if (!IsQuestValidForEvent(questData, currentEvent)) {
        CreateQuestForDate(questData, date, currentEvent.endDate, currentEvent.eventId);
        return true;
    }
    const QuestElementTypeId kind = GetQuestIdForDate(date);
    if (questData->Id == kind) {
        return false;
    }
    // Only the kind changes with the day. The badge stage stays, so items gathered on earlier days
    // still count towards the goal.
    questData->Id = kind;
    ClearElementPositionSettings();
    return true;
}

void QuestManager::CollectBadge(LiveEventData& record, DateTime now, int eventId,
                                EventRankTypeId collectedRankTypeId) const {
    if (RaiseBadge(record.questBadge, eventId, collectedRankTypeId, now)) {
        m_analytics->EventQuestBadgeUnlocked(eventId, collectedRankTypeId);
    }
}

// The base goal covers the minimum number of players, and each one beyond it adds a part of a
// share. With a share of 10, a minimum of 2 and a multiplier of 0.5, two players need 20 and five
// need 20 + 3 * 5 = 35. A rank without a badge has a goal of 0. The extra part applies only while
// the player's stored progress holds a quest.
int QuestManager::GetElementsToCollectBadge(int friendsCount, EventRankTypeId badgeRank) const {
    const QuestBadgeConfig* badge = GetBadgeConfig(badgeRank);
    if (!badge) {
        return 0;
    }
    const int minPlayers = m_config->minPlayersForQuestBalance;
    const int baseGoal = badge->elementsToCollect * minPlayers;
    if (friendsCount < 2 || !Services::Get<PlayerProgress>().GetProgress().eventData.quest) {
        return baseGoal;
    }
    const float perPlayer =
        m_config->multiplayerForEachAdditionalFriendCount * static_cast<float>(badge->elementsToCollect);
    // Rounded up, so a fraction of an item asks for a whole one: a goal of 12.5 becomes 13.
    return static_cast<int>(
        std::ceil(perPlayer * static_cast<float>(friendsCount - minPlayers) + static_cast<float>(baseGoal)));
}

const QuestBadgeConfig* QuestManager::GetNextPossibleBadgeConfig(int activePlayersCount,
                                                                 int totalCollectedElements) const {
    // Relies on the badges being listed with rising shares. A goal equal to the total counts as
    // reached.
    for (const QuestBadgeConfig& badge : m_config->questBadges) {
        if (GetElementsToCollectBadge(activePlayersCount, badge.rank) > totalCollectedElements) {
            return &badge;
        }
    }
    return nullptr;
}

EventRankTypeId QuestManager::GetNextLowerPossibleRank(int activePlayersCount, int totalCollectedElements) const {
    const QuestBadgeConfig* badge = GetNextPossibleBadgeConfig(activePlayersCount, totalCollectedElements);
    return badge ? badge->rank : EventRankTypeId::Diamond;
}

// Takes the stage by value, so the caller's stage stays as it was. A count short of the goal means
// that only the rank below has been earned: 12 of 20 towards Bronze gives a rank below Bronze,
// while the goal shown remains Bronze's. A stage that has met its goal, as can happen at Diamond,
// comes back unchanged.
BadgeStageData QuestManager::GetEarnedStage(BadgeStageData stage) const {
    if (stage.elementsCollected < stage.requiredElements) {
        stage.rank = Step(stage.rank, -1);
        stage.requiredElements =
            GetElementsToCollectBadge(stage.activePlayersCount, std::max(stage.rank, EventRankTypeId::Bronze));
    }
    return stage;
}

void QuestManager::UpdateBadgeStageData(BadgeStageData& stage, int activePlayersCount,
                                        int friendsCollectedElements) const {
    // Both old values must be read before the stage is overwritten, since the checks below compare
    // against them.
    const int previousTotal = stage.elementsCollected;
    const int previousGoal = stage.requiredElements;
    const int goal = GetElementsToCollectBadge(activePlayersCount, stage.rank);
    // There is no badge below Bronze, and a lower goal of 0 keeps a Bronze stage from being
    // lowered on that account.
    const int lowerGoal =
        stage.rank == EventRankTypeId::Bronze ? 0 : GetElementsToCollectBadge(activePlayersCount, Step(stage.rank, -1));
    stage.activePlayersCount = activePlayersCount;
    stage.elementsCollected = friendsCollectedElements + stage.elementCollectedByPlayer;
    stage.requiredElements = goal;

    if (ShouldLowerBadgeRank(stage, previousTotal, lowerGoal)) {
        RetargetBadgeRank(stage);
    } else if (ShouldRiseBadgeRank(stage)) {
        RetargetBadgeRank(stage);
    } else if (!ShouldRiseTargetGoal(stage, previousGoal)) {
        return;
    }
    EventBus::Post(QuestBalanceChanged{});
}

// The rank can become too high without any loss of items, because new players raise the lower
// goals too. With 22 items and a Bronze goal of 20, a stage is working towards the rank after
// Bronze; if more players lift Bronze's goal to 35, it must go back to Bronze.
bool QuestManager::ShouldLowerBadgeRank(const BadgeStageData& stage, int previousTotal, int lowerGoal) {
    return stage.elementsCollected < previousTotal || stage.elementsCollected < lowerGoal;
}

bool QuestManager::ShouldRiseBadgeRank(const BadgeStageData& stage) {
    // Without the exception for Diamond, a finished quest would be retargeted, and the change
    // posted, on each update.
    return stage.elementsCollected >= stage.requiredElements && stage.rank != EventRankTypeId::Diamond;
}

bool QuestManager::ShouldRiseTargetGoal(const BadgeStageData& stage, int previousGoal) {
    return stage.requiredElements != previousGoal;
}

void QuestManager::RetargetBadgeRank(BadgeStageData& stage) const {
    // The first badge not reached yet, however many ranks up or down that is.
    stage.rank = GetNextLowerPossibleRank(stage.activePlayersCount, stage.elementsCollected);
    stage.requiredElements = GetElementsToCollectBadge(stage.activePlayersCount, stage.rank);
}

bool QuestManager::UpdateFriendsInfo(LiveEventData& record, int activePlayersCount, int friendsCollectedElements,
                                     bool usePrevious, std::optional<int> playerCollectedElements) const {
    BadgeStageData* stage = usePrevious ? PreviousStage(record) : CurrentStage(record);
    if (!stage) {
        return false;
    }
    // The board lags behind the player while a report is on its way, or after one was lost.
    stage->elementCollectedByPlayer = std::max(stage->elementCollectedByPlayer, playerCollectedElements.value_or(0));
    // Must follow the line above, because the new total is the friends' items plus the player's
    // count.
    UpdateBadgeStageData(*stage, activePlayersCount, friendsCollectedElements);
    // The previous event's stage is already the one in its event record, so it needs no copy, and
    // no news of the running quest is posted for it.
    if (!usePrevious) {
        CopyToCurrentEvent(record, *stage);
        EventBus::Post(QuestFriendsInfoUpdated{});
    }
    return true;
}

bool QuestManager::ApplyFriendsStanding(LiveEventData& record, const FriendsQuestStanding& standing) const {
    return UpdateFriendsInfo(record, standing.activePlayers, standing.friendsItems, false, standing.playerItems);
}

Task<std::optional<FriendsQuestStanding>> QuestManager::RefreshQuestLeaderboardData() const {
    LeaderboardInt& board = Services::Get<OrvaneLeaderboards>().friendsQuestLeaderboard();
    board.service().MarkToResync();
    const ILeaderboard::Info standing = co_await board.GetLeaderboardInfoTaskCached();
    // The board's answer serves only as a check for failure. The figures returned come from the
    // friends service, which is synced afresh below.
    if (standing.error) {
        co_return std::nullopt;
    }
    auto& friends = Services::Get<FriendsQuestService>();
    friends.InvalidateCache();
    co_await friends.Sync();
    if (friends.status() != ServiceStatus::Synced) {
        co_return std::nullopt;
    }
    const QuestTally tally = QuestTally::Of(friends.list());
    co_return FriendsQuestStanding{tally.activePlayers(), tally.friendsItems, friends.player().rawScore};
}

Task<std::optional<FriendsQuestStanding>> QuestManager::RefreshQuestLeaderboardDataFromMainMenu(DateTime now,
                                                                                                bool isClockTrusted) {
    if (!isClockTrusted || now - m_lastMainMenuQuestLeaderboardRefreshTime < kMainMenuQuestLeaderboardRefreshCooldown) {
        co_return std::nullopt;
    }
    // Set before the wait, so a second call during the refresh is turned away. A refresh that
    // fails uses up the hour as well.
    m_lastMainMenuQuestLeaderboardRefreshTime = now;
    co_return co_await RefreshQuestLeaderboardData();
}

void QuestManager::ResetSequenceCollectedItems() {
    m_itemsCollectedByLevel.clear();
    m_submittedItemsCollectedByLevel.clear();
}

void QuestManager::CollectItems(const std::string& levelId, int collectedCount) {
    if (!levelId.empty()) {
        // Replaces the level's count instead of adding to it, so playing a level again does not
        // count its items twice.
        m_itemsCollectedByLevel[levelId] = collectedCount;
    }
}

int QuestManager::itemsCollectedAtSequence() const {
    return Sum(m_itemsCollectedByLevel);
}

int QuestManager::GetItemsCollectedAtSequence(const std::string& levelId, int levelCollectedItems) const {
    ItemsByLevel items = LatestItemsByLevel();
    // The map is a copy, so the level in play can be filled in without becoming pending.
    if (!levelId.empty()) {
        items[levelId] = levelCollectedItems;
    }
    return Sum(items);
}

// Only the difference from what was already applied is added. If levels A and B were applied with
// 3 and 2 items and C now brings 4, the gain is 9 - 5 = 4. A repeated call finds no gain and
// returns nothing.
std::optional<int> QuestManager::TryApplyCollectedItems(LiveEventData& record) {
    ItemsByLevel items = LatestItemsByLevel();
    // Comes after the merge, which still needs the pending items, and before the early return, so
    // they are dropped even when nothing is applied.
    ClearPendingCollectedItems();
    const int gained = Sum(items) - Sum(m_submittedItemsCollectedByLevel);
    BadgeStageData* stage = CurrentStage(record);
    if (gained <= 0 || !stage) {
        return std::nullopt;
    }
    // Remembered as the new baseline only once a stage is there to receive the gain.
    m_submittedItemsCollectedByLevel = std::move(items);
    stage->elementCollectedByPlayer += gained;
    CopyToCurrentEvent(record, *stage);
    return stage->elementCollectedByPlayer;
}

QuestManager::ItemsByLevel QuestManager::LatestItemsByLevel() const {
    ItemsByLevel items = m_itemsCollectedByLevel;
    // Insert leaves existing keys alone, so a pending count wins over the applied one for the same
    // level. Pending A 5 with applied A 3 and B 2 gives A 5 and B 2.
    items.insert(m_submittedItemsCollectedByLevel.begin(), m_submittedItemsCollectedByLevel.end());
    return items;
}

void QuestManager::SaveElementPosition(const std::string& levelName, int starSiblingIndex,
                                       const QuestElementPositionSetting& positionSetting) {
    if (!elementsPlace || elementsPlace->levelName != levelName) {
        elementsPlace.emplace().levelName = levelName;
    }
    elementsPlace->settings.try_emplace(starSiblingIndex, positionSetting);
}

}  // namespace Tandwick
