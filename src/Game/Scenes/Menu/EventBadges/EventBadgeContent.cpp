#include "Game/Scenes/Menu/EventBadges/EventBadgeContent.h"

#include "Game/Events/EventProgress.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/Scenes/Menu/EventBadges/EventBadgeItemView.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(EventBadgeContent);

void EventBadgeContent::Initialize() {
    if (std::exchange(m_initialized, true)) {
        return;
    }
    const auto badges = BadgeCollection::InDisplayOrder(EventProgress::Get(), m_tab);
    for (const auto& [eventId, badge] : badges) {
        m_eventBadgeEventTemplate.Instantiate(*m_eventBadgeHolder).Set(m_tab, eventId, badge);
    }
    const int totalEventsCount = Services::Get<LiveEventsManager>().config().eventsInCycle();
    for (auto slot = std::ssize(badges); slot < totalEventsCount; ++slot) {
        m_uncollectedEventTemplate.Instantiate(*m_eventBadgeHolder);
    }
}

}  // namespace Tandwick
