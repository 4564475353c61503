/*
 * Keeps the menu's event button and its countdown in step with the live event. UpdateButtonState
 * runs at start and again on each OnPlayerStateChanged, and starts or stops the countdown through
 * TryStartTimer; when the time runs out, OnEventTimeExpired is posted on the EventBus.
 */
#include "Game/Scenes/Menu/EventScreen/EventButtonVisual.h"

#include "Engine/Ui/Image.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/PlayerEvents.h"
#include "Game/Scenes/Menu/Widgets/DaysCountdown.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(EventButtonVisual);

void EventButtonVisual::OnEnable() {
    EventBus::Listen<OnPlayerStateChanged>(*this, &EventButtonVisual::UpdateButtonState);
}

void EventButtonVisual::OnStart() {
    m_countdown->TimeExpired.Connect(*this, [] { EventBus::Post(OnEventTimeExpired{}); });
    UpdateButtonState();
}

void EventButtonVisual::UpdateButtonState() {
    const EventConfig* config = Services::Get<LiveEventsManager>().GetActiveConfig();
    m_buttonImage->Object().SetActive(config != nullptr);
    if (config) {
        m_buttonImage->sprite = config->eventIcon;
        TryStartTimer();
    }
}

void EventButtonVisual::TryStartTimer() {
    const LiveEventData& data = Services::Get<PlayerProgress>().GetProgress().eventData;
    // The stored event is read only under this check, which is made against ProtectedTime.
    if (data.HasActive(Services::Get<ProtectedTime>().UtcNow())) {
        // The flag hides only the holder; the countdown starts regardless, so the end of the event
        // is still reported.
        m_timerHolder->SetActive(data.current->isEventScreenAnnounced);
        m_countdown->Start(data.current->endDate);
    } else {
        m_countdown->Stop();
    }
}

}  // namespace Tandwick
