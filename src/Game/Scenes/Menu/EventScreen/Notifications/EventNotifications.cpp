/*
 * Supplies the conditions and the refresh events for four attention badges. Each listens on the
 * event bus from OnEnable, and its handler leads to TryShowBadge in the base class, which calls
 * back into ShouldShowBadge with the player's event record. The conditions only read that record
 * and, for quests, the stored last visit.
 */
#include "Game/Scenes/Menu/EventScreen/Notifications/EventNotifications.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/Events/Quests/QuestScreenStorageData.h"
#include "Game/GameProgress/Events/LiveEventData.h"
#include "Game/Orvane/PlayerEvents.h"
#include "Game/Scenes/Menu/EventBadges/BadgeCollection.h"
#include "Game/Scenes/Menu/EventScreen/EventScreenController.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {

REGISTER_COMPONENT(NewEventStartedBadgeLogic);
REGISTER_COMPONENT(EventBadgeNotificationLogic);
REGISTER_COMPONENT(EventLeaderboardNotificationLogic);
REGISTER_COMPONENT(EventQuestNotificationLogic);

void NewEventStartedBadgeLogic::OnEnable() {
    EventBus::Listen<OnPlayerStateChanged>(*this, [this] { TryShowBadge(); });
}

bool NewEventStartedBadgeLogic::ShouldShowBadge(const LiveEventData& record) const {
    // The active test has to stay on the left, as the right side reads through the current event.
    return record.HasActive(Services::Get<ProtectedTime>().UtcNow()) && !record.current->isEventScreenAnnounced;
}

void EventBadgeNotificationLogic::OnEnable() {
    EventBus::Listen<LiveEventDataChanged>(*this, [this] { TryShowBadge(); });
}

bool EventBadgeNotificationLogic::ShouldShowBadge(const LiveEventData& record) const {
    return BadgeCollection::FirstUnseen(record).has_value();
}

void EventLeaderboardNotificationLogic::OnEnable() {
    EventBus::Listen<LiveEventDataChanged>(*this, [this] { TryShowBadge(); });
}

bool EventLeaderboardNotificationLogic::ShouldShowBadge(const LiveEventData& record) const {
    return record.HasData() && record.current->shouldShowLeaderboardBadge;
}

void EventQuestNotificationLogic::OnEnable() {
    EventBus::Listen<QuestFriendsInfoUpdated>(*this, &EventQuestNotificationLogic::OnQuestFriendsInfoUpdated);
}

void EventQuestNotificationLogic::OnQuestFriendsInfoUpdated() {
    const auto screen = ObjectTracker::GetAny<EventScreenController>();
    // With no event screen about, the badge is refreshed at once. If there is one, it can hold the
    // refresh back, and the badge then keeps its present state until a later update.
    if (!screen || screen->CanShowQuestNotifications()) {
        TryShowBadge();
    }
}

bool EventQuestNotificationLogic::ShouldShowBadge(const LiveEventData& record) const {
    if (!record.current || !record.quest || !record.quest->badgeStageData) {
        return false;
    }
    // The last visit is looked up by event id and end date together, so a stage seen under another
    // pair is not compared with this one.
    const auto& lastVisit = Services::Get<IStorage>().GetRef<QuestScreenStorageData>();
    return ShouldShowQuestRankUpBadge(
        *record.quest->badgeStageData,
        lastVisit.GetLastSeenBadgeStageData(record.current->eventId, record.current->endDate));
}

bool EventQuestNotificationLogic::ShouldShowQuestRankUpBadge(const BadgeStageData& stage,
                                                             const std::optional<BadgeStageData>& seen) {
    // With no earlier visit on record, a stage above Bronze is enough, since Bronze is where no
    // badge has yet been earned.
    if (!seen) {
        return stage.rank > EventRankTypeId::Bronze;
    }
    // A stage is named after the badge that it works towards, so the last badge brings no new one.
    if (seen->rank == EventRankTypeId::Diamond && stage.rank == EventRankTypeId::Diamond) {
        // Only the step from unfinished to finished counts. Seen at 3 of 5 and now at 5 of 5 gives
        // true, while seen at 5 of 5 gives false, so the badge does not return after a visit.
        return seen->elementsCollected < seen->requiredElements && stage.elementsCollected >= stage.requiredElements;
    }
    return stage.rank > seen->rank;
}

}  // namespace Tandwick
