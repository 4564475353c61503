/*
 * Keeps references to the parts of a badge's view and no badge data, so a change shows after
 * another call to Set.
 */
#pragma once

#include "Engine/Data/Resources.h"
#include "Engine/Scene/Component.h"
#include "Game/Scenes/Menu/EventBadges/BadgeCollection.h"
#include "Game/Scenes/Menu/EventResult/RankStyles.h"

namespace Tandwick {

class EventBadgeView;
class LiveEventsManager;
class LocalizedText;
class Text;

/// One badge of the collection, with its title and its rank.
class EventBadgeItemView final : public Component {
public:
    // The kind decides which config gives the picture and the rank's name.
    void Set(BadgesMenuTab kind, int eventId, const EventBadgeData& badge, const LiveEventsManager& events);

private:
    Ref<EventBadgeView> m_badge;
    Ref<LocalizedText> m_eventBadgeTitle;
    Ref<Text> m_badgeRankTitle;
    // Turns a rank and its translated name into the text for m_badgeRankTitle.
    Asset<RankStyles> m_rankStylesFormat;

    COMPONENT(EventBadgeItemView, Component, (m_badge, m_eventBadgeTitle, m_badgeRankTitle, m_rankStylesFormat))
};

}  // namespace Tandwick
