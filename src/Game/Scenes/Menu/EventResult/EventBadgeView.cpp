#include "Game/Scenes/Menu/EventResult/EventBadgeView.h"

#include "Engine/Text/Text.h"
#include "Engine/Ui/Image.h"
#include "Game/Events/LiveEventsManager.h"
#include "Modules/Localization/Localization.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(EventBadgeView);

void EventBadgeView::Set(int eventId, Asset<Sprite> background) {
    m_badgeBackground->sprite = std::move(background);
    m_eventIcon->sprite = Services::Get<LiveEventsManager>().config().GetEventIcon(eventId);
    m_ribbonSkinImage->Object().SetActive(false);
}

void EventBadgeView::Set(int eventId, EventRankTypeId rank, int place) {
    const EventsConfig& config = Services::Get<LiveEventsManager>().config();
    const RankVisual& visual = config.GetRankVisual(rank);
    Set(eventId, visual.IconBackground);
    if (const RankRibbonData* ribbon = config.GetRankRibbonData(place)) {
        m_ribbonSkinImage->Object().SetActive(true);
        m_ribbonSkinImage->sprite = visual.ribbonRankSkin;
        m_topPositionText->text = Localization::Format(ribbon->identifier, place);
    }
}

}  // namespace Tandwick
