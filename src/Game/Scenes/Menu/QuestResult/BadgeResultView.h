#pragma once

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Data/Resources.h"
#include "Engine/Scene/Component.h"
#include "Game/Scenes/Menu/EventResult/EventBadgeView.h"
#include "Game/Scenes/Menu/EventResult/EventResultView.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

class EventsConfig;
struct Sprite;

/// What the quest's and the missions' result screens share: a badge on its rank's shape, a sentence about how it was
/// earned, and the confetti and sound of its rank. Each rank-indexed list runs from Bronze to Diamond.
class BadgeResultView : public Component {
public:
    void SetLoadingState();

protected:
    /// Shows the view in place of the loader.
    void ShowBadge(int eventId, EventRankTypeId rank, const Asset<Sprite>& background, const EventsConfig& config);
    std::string BadgeName(EventRankTypeId rank, const TextId& nameIdentifier) const;
    /// A count, in the rank's colours when the badge is new.
    std::string Count(EventRankTypeId rank, int count, bool isPreviousBetterOrSame) const;

    Ref<EventBadgeView> m_badge;
    Ref<LocalizedTextWithArguments> m_description;
    Ref<SceneObject> m_loader;
    Ref<SceneObject> m_viewContainer;
    std::vector<EventSFXData> m_sfx;
    std::vector<Ref<SceneObject>> m_particles;
    Asset<RankStyles> m_rankStylesFormat;
    Asset<RankStyles> m_badgeStylesFormat;

    COMPONENT(BadgeResultView, Component,
              (m_badge, m_description, m_loader, m_viewContainer, m_sfx, m_particles, m_rankStylesFormat,
               m_badgeStylesFormat))
};

}  // namespace Tandwick
