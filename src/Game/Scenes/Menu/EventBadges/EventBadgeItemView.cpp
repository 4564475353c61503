/*
 * Fills one badge's title, picture and rank name. The title comes from the event's config and the
 * rest from the config of the badge's kind, looked up by rank.
 */
#include "Game/Scenes/Menu/EventBadges/EventBadgeItemView.h"

#include "Engine/Text/Text.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/Scenes/Menu/EventResult/EventBadgeView.h"
#include "Modules/Localization/Localization.h"
#include "Modules/Localization/LocalizedText.h"

namespace Tandwick {

REGISTER_COMPONENT(EventBadgeItemView);

void EventBadgeItemView::Set(BadgesMenuTab kind, int eventId, const EventBadgeData& badge,
                             const LiveEventsManager& events) {
    // An event without a config leaves the title as it was, while the picture and rank are still
    // set.
    if (const EventConfig* event = events.GetConfig(eventId)) {
        m_eventBadgeTitle->SetIdentifier(event->badgeTitleLocalizationIdentifier);
    }

    // The configs have every rank from Bronze up.
    const EventRankTypeId rank = std::clamp(badge.typeId, EventRankTypeId::Bronze, EventRankTypeId::Diamond);
    TextId rankName;
    if (kind == BadgesMenuTab::Events) {
        // The finishing place goes to the picture for event badges alone; the other kinds pass a
        // background sprite instead.
        m_badge->Set(eventId, rank, badge.finishPlace, events.config());
        rankName = events.config().GetRankVisual(rank).shortNameIdentifier;
    } else if (kind == BadgesMenuTab::Missions) {
        // Dereferenced without a check, which relies on the rank having been clamped above.
        const MissionBadgeConfig& config = *events.mission.config().GetBadgeConfig(rank);
        m_badge->Set(eventId, config.BadgeBackgroundSprite, events.config());
        rankName = config.shortNameIdentifier;
    } else {
        const QuestBadgeConfig& config = *events.quest.GetBadgeConfig(rank);
        m_badge->Set(eventId, config.badgeBackgroundSprite, events.config());
        rankName = config.shortNameIdentifier;
    }
    // The rank goes along with its translated name, so that the styles can format the name by
    // rank.
    m_badgeRankTitle->text = m_rankStylesFormat->Apply(rank, Localization::GetTranslation(rankName));
}

}  // namespace Tandwick
