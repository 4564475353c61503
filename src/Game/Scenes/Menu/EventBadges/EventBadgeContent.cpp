/*
 * Fills a tab's holder once, first with the collected badges and then with gaps. Both are
 * instantiated under the same holder, so the order of creation matters.
 */
#include "Game/Scenes/Menu/EventBadges/EventBadgeContent.h"

#include <algorithm>

#include "Game/Events/EventsConfig.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/Events/LiveEventData.h"
#include "Game/Scenes/Menu/EventBadges/EventBadgeItemView.h"
#include "Game/Scenes/Menu/EventBadges/UncollectedBadgeView.h"

namespace Tandwick {

REGISTER_COMPONENT(EventBadgeContent);

void EventBadgeContent::Initialize(const LiveEventsManager& events, const LiveEventData& record) {
    // Set before the work starts; a second pass would add the same items again.
    if (std::exchange(m_initialized, true)) {
        return;
    }
    const auto badges = BadgeCollection::InDisplayOrder(record, m_tab);
    for (const auto& [eventId, badge] : badges) {
        m_eventBadgeEventTemplate.Instantiate(*m_eventBadgeHolder).Set(m_tab, eventId, badge, events);
    }
    // A gap for each event of the rotation that has not given a badge of this kind, in the rotation's order.
    const EventsConfig& config = events.config();
    // Five events in the cycle and two badges leave three gaps. With more badges than events the
    // number is negative, and the loop stops at once.
    auto gaps = config.eventsInCycle() - std::ssize(badges);
    for (const EventConfig& event : config.eventsData()) {
        if (gaps <= 0) {
            break;
        }
        // Matched by event id, so an event already shown as a badge doesn't also get a gap.
        const bool collected =
            std::ranges::any_of(badges, [&](const auto& badge) { return badge.first == event.eventId; });
        if (!collected) {
            m_uncollectedEventTemplate.Instantiate(*m_eventBadgeHolder).Set(event);
            --gaps;
        }
    }
}

}  // namespace Tandwick
