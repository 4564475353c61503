#include "Game/Scenes/Menu/EventLeaderboard/LeaderboardEventHeader.h"

#include "Engine/Ui/Image.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/Widgets/DaysCountdown.h"
#include "Modules/Localization/LocalizedText.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardEventHeader);

void LeaderboardEventHeader::OnStart() {
    if (const EventConfig* config = Services::Get<LiveEventsManager>().GetActiveConfig()) {
        m_eventIcon->sprite = config->eventIcon;
        m_eventHeader->SetIdentifier(config->titleLocalizationIdentifier);
    }
    m_countdown->TimeExpired.Connect(*this, [this] { TimeExpired.Emit(); });
    if (const LiveEventData& stored = Services::Get<PlayerProgress>().GetProgress().eventData; stored.HasData()) {
        m_countdown->Start(stored.current->endDate);
    }
}

}  // namespace Tandwick
