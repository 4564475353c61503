#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Scenes/Menu/EventBadges/BadgeCollection.h"

namespace Tandwick {

class EventBadgeItemView;
class LiveEventsManager;
struct LiveEventData;
class UncollectedBadgeView;

/// One tab of the collection: the badges of a kind, then a gap for each event that has not given one, which says
/// what its badge is and how it is won.
class EventBadgeContent final : public Component {
public:
    BadgesMenuTab tab() const { return m_tab; }

    /// Only the first call does anything.
    void Initialize(const LiveEventsManager& events, const LiveEventData& record);

private:
    BadgesMenuTab m_tab = BadgesMenuTab::Events;
    Ref<SceneObject> m_eventBadgeHolder;
    Template<EventBadgeItemView> m_eventBadgeEventTemplate;
    Template<UncollectedBadgeView> m_uncollectedEventTemplate;

    bool m_initialized = false;

    COMPONENT(EventBadgeContent, Component,
              (m_tab, m_eventBadgeHolder, m_eventBadgeEventTemplate, m_uncollectedEventTemplate))
};

}  // namespace Tandwick
