#pragma once

#include <span>

#include "Engine/Data/Resources.h"
#include "Engine/Scene/Component.h"
#include "Game/Scenes/Menu/EventResult/EventVerdict.h"
#include "Game/Scenes/Menu/EventResult/RankStyles.h"

namespace Tandwick {

class EventBadgeView;
class EventsConfig;
class FeedbackPlayer;
class LocalizedText;
class LocalizedTextWithArguments;

/// The sound of a rank.
struct EventSFXData {
    EventRankTypeId RankTypeId = EventRankTypeId::Bronze;
    Ref<FeedbackPlayer> SFX;

    RECORD(EventSFXData, (RankTypeId, SFX))
};

/// Shows the confetti of `rank` alone, `particles` running from Bronze to Diamond, and plays the rank's sounds.
void CelebrateRank(EventRankTypeId rank, std::span<const Ref<SceneObject>> particles,
                   std::span<const EventSFXData> sfx);

/// Presents the badge that an event has ended with, and says how it was earned.
class EventResultView final : public Component {
public:
    void SetLoadingState();
    void UpdateView(const EventResultData& resultData, int eventId, const std::optional<EventBadgeData>& previousBadge,
                    const EventsConfig& config);

private:
    void UpdateDescription(const EventVerdict& verdict, int place, const EventsConfig& config);

    Ref<LocalizedText> m_eventName;
    Ref<EventBadgeView> m_badge;
    Ref<LocalizedTextWithArguments> m_eventResultDescription;
    Ref<SceneObject> m_loader;
    Ref<SceneObject> m_viewContainer;
    std::vector<EventSFXData> m_sfx;
    /// From Bronze to Diamond.
    std::vector<Ref<SceneObject>> m_particles;
    Asset<RankStyles> m_rankStylesFormat;
    Asset<RankStyles> m_badgeStylesFormat;

    COMPONENT(EventResultView, Component,
              (m_eventName, m_badge, m_eventResultDescription, m_loader, m_viewContainer, m_sfx, m_particles,
               m_rankStylesFormat, m_badgeStylesFormat))
};

}  // namespace Tandwick
