/*
 * Shows an event whose badge is still to be won, using the event's own icon and the badge's title.
 */
#include "Game/Scenes/Menu/EventBadges/UncollectedBadgeView.h"

#include "Engine/Ui/Image.h"
#include "Game/Events/EventsConfig.h"
#include "Modules/Localization/Localization.h"
#include "Modules/Localization/LocalizedText.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

REGISTER_COMPONENT(UncollectedBadgeView);

void UncollectedBadgeView::Set(const EventConfig& event) {
    m_eventIcon->sprite = event.eventIcon;
    m_badgeTitle->SetIdentifier(event.badgeTitleLocalizationIdentifier);
    // The event's title is translated first, because it goes into the sentence as an argument and
    // not as an identifier.
    m_howToWin->UpdateIdentifierAndArguments(m_howToWinText,
                                             Localization::GetTranslation(event.titleLocalizationIdentifier));
}

}  // namespace Tandwick
