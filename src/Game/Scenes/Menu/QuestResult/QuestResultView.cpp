/*
 * Chooses between the badge just earned and the one stored for the same event, then words the
 * result to match. Set does all the work and keeps its findings, which isPreviousBetterOrSame and
 * shownRank report afterwards, so it has to run before either is asked.
 */
#include "Game/Scenes/Menu/QuestResult/QuestResultView.h"

#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/Events/LiveEventData.h"
#include "Modules/Localization/LocalizedText.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

REGISTER_COMPONENT(QuestResultView);

std::optional<EventBadgeData> StoredBadge(const std::optional<std::map<int, EventBadgeData>>& badges, int eventId) {
    // No map at all and a map without this event both count as no badge.
    if (!badges || !badges->contains(eventId)) {
        return std::nullopt;
    }
    return badges->at(eventId);
}

void QuestResultView::Set(const EventData& event, const BadgeStageData& badge, int activeFriendsCount,
                          const LiveEventsManager& events, const LiveEventData& record) {
    m_completedEventData = event;
    m_collectedBadge = badge;
    m_activeFriendsCount = activeFriendsCount;
    m_eventConfig = events.GetConfig(event.eventId);
    m_previousBadge = StoredBadge(record.questBadge, event.eventId);

    const EventRankTypeId collected = badge.rank;
    // An equal rank counts as kept: Bronze earned over a stored Bronze gets the "KEEP" sentence
    // and a plain count.
    m_isPreviousBetterOrSame = m_previousBadge && m_previousBadge->typeId >= collected;
    const EventRankTypeId rank = m_isPreviousBetterOrSame ? m_previousBadge->typeId : collected;
    m_badgeConfig = events.quest.GetBadgeConfig(rank);
    if (!m_badgeConfig) {
        Log::Error("No quest badge of rank {}", EnumName(rank));
        // The texts and the badge stay as they were, and shownRank answers None.
        return;
    }

    m_title->SetIdentifier("QUEST_RESULT_TITLE");
    const std::string badgeName = BadgeName(rank, m_badgeConfig->fullNameIdentifier);
    const std::string count = Count(rank, badge.elementsCollected, m_isPreviousBetterOrSame);
    const bool withFriends = activeFriendsCount > 0;
    // Two yes-or-no facts pick one of four sentences: two active friends and a better stored badge
    // give QUEST_RESULT_TEXT_FRIENDS_KEEP.
    const TextId sentence =
        withFriends ? (m_isPreviousBetterOrSame ? "QUEST_RESULT_TEXT_FRIENDS_KEEP" : "QUEST_RESULT_TEXT_FRIENDS")
                    : (m_isPreviousBetterOrSame ? "QUEST_RESULT_TEXT_KEEP" : "QUEST_RESULT_TEXT");
    m_description->UpdateIdentifierAndArguments(sentence, count, badgeName);
    ShowBadge(event.eventId, rank, m_badgeConfig->badgeBackgroundSprite, events.config());
}

EventRankTypeId QuestResultView::shownRank() const {
    return m_badgeConfig ? m_badgeConfig->rank : EventRankTypeId::None;
}

}  // namespace Tandwick
