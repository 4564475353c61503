#pragma once

#include "Game/GameProgress/Events/EventData.h"
#include "Game/GameProgress/Events/LiveEventData.h"
#include "Game/Scenes/Menu/QuestResult/BadgeResultView.h"
#include "Modules/Localization/LocalizedText.h"

namespace Tandwick {

class LiveEventsManager;
struct EventConfig;
struct LiveEventData;
struct QuestBadgeConfig;

/// The badge that the player and their friends reached together in the quest of an event, or the better one that the
/// player had already.
class QuestResultView final : public BadgeResultView {
public:
    void Set(const EventData& event, const BadgeStageData& badge, int activeFriendsCount,
             const LiveEventsManager& events, const LiveEventData& record);

    bool isPreviousBetterOrSame() const { return m_isPreviousBetterOrSame; }
    /// The rank on show.
    EventRankTypeId shownRank() const;

private:
    Ref<LocalizedText> m_title;

    int m_activeFriendsCount = 0;
    const QuestBadgeConfig* m_badgeConfig = nullptr;
    BadgeStageData m_collectedBadge;
    EventData m_completedEventData;
    const EventConfig* m_eventConfig = nullptr;
    bool m_isPreviousBetterOrSame = false;
    std::optional<EventBadgeData> m_previousBadge;

    COMPONENT(QuestResultView, BadgeResultView, (m_title))
};

/// The player's badge of a kind for an event, if any.
std::optional<EventBadgeData> StoredBadge(const std::optional<std::map<int, EventBadgeData>>& badges, int eventId);

}  // namespace Tandwick
