/*
 * Draws a badge from the events config: background, event icon and, for some places, a ribbon with
 * its text.
 */
#include "Game/Scenes/Menu/EventResult/EventBadgeView.h"

#include "Engine/Text/Text.h"
#include "Engine/Ui/Image.h"
#include "Game/Events/EventsConfig.h"
#include "Modules/Localization/Localization.h"

namespace Tandwick {

REGISTER_COMPONENT(EventBadgeView);

void EventBadgeView::Set(int eventId, Asset<Sprite> background, const EventsConfig& config) {
    m_badgeBackground->sprite = std::move(background);
    m_eventIcon->sprite = config.GetEventIcon(eventId);
    m_ribbonSkinImage->Object().SetActive(false);
}

void EventBadgeView::Set(int eventId, EventRankTypeId rank, int place, const EventsConfig& config) {
    const RankVisual& visual = config.GetRankVisual(rank);
    // The other overload hides the ribbon first, so a view that is set again does not keep an old
    // ribbon when the new place has no ribbon data.
    Set(eventId, visual.IconBackground, config);
    if (const RankRibbonData* ribbon = config.GetRankRibbonData(place)) {
        m_ribbonSkinImage->Object().SetActive(true);
        m_ribbonSkinImage->sprite = visual.ribbonRankSkin;
        m_topPositionText->text = Localization::Format(ribbon->identifier, place);
    }
}

}  // namespace Tandwick
