#pragma once

#include "Game/GameProgress/Events/EventData.h"
#include "Game/GameProgress/Events/LiveEventData.h"
#include "Game/Scenes/Menu/QuestResult/BadgeResultView.h"
#include "Modules/Localization/LocalizedText.h"

namespace Tandwick {

class LiveEventsManager;
struct EventConfig;
struct MissionBadgeConfig;

/// The badge that the missions completed in an event have earned, or the better one that the player had already.
class MissionResultView final : public BadgeResultView {
public:
    void UpdateView(const EventData& event, const std::optional<EventBadgeData>& stored,
                    const LiveEventsManager& events);

    bool isPreviousBetterOrSame() const { return m_isPreviousBetterOrSame; }

private:
    Ref<LocalizedText> m_missionName;

    const MissionBadgeConfig* m_badgeConfig = nullptr;
    EventData m_completedEventData;
    const EventConfig* m_eventConfig = nullptr;
    bool m_isPreviousBetterOrSame = false;
    std::optional<EventBadgeData> m_previousBadge;

    COMPONENT(MissionResultView, BadgeResultView, (m_missionName))
};

}  // namespace Tandwick
