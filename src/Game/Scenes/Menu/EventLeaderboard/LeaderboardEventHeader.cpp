/*
 * Fills the header from the active event's config and the stored event's end date, and passes on
 * the countdown's expiry as its own event.
 */
#include "Game/Scenes/Menu/EventLeaderboard/LeaderboardEventHeader.h"

#include "Engine/Ui/Image.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/Scenes/Menu/Widgets/DaysCountdown.h"
#include "Modules/Localization/LocalizedText.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardEventHeader);

void LeaderboardEventHeader::Show(const EventConfig* config, const LiveEventData& record) {
    if (config) {
        m_eventIcon->sprite = config->eventIcon;
        m_eventHeader->SetIdentifier(config->titleLocalizationIdentifier);
    }
    m_countdown->TimeExpired.Connect(*this, [this] { TimeExpired.Emit(); });
    // Without stored data the countdown is not started, as there is no end date to read.
    if (record.HasData()) {
        m_countdown->Start(record.current->endDate);
    }
}

}  // namespace Tandwick
