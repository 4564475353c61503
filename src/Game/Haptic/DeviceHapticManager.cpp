/*
 * Passes the player's haptics option on to the receiver at start, on a player state change and on
 * every update, combined with whether haptics are supported.
 */
#include "Game/Haptic/DeviceHapticManager.h"

#include "Game/Orvane/OrvaneController.h"
#include "Game/Orvane/PlayerEvents.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(DeviceHapticManager);

void DeviceHapticManager::OnCreate() {
    m_controller = &Services::Get<OrvaneController>();
    Keep(EventBus::Subscribe<OnPlayerStateChanged>([this] { ApplyOption(); }));
}

bool DeviceHapticManager::hapticsEnabled() const {
    return !m_controller->GetOptions().hapticsDisabled;
}

void DeviceHapticManager::SetHapticsEnabled(bool enabled) {
    // The option is stored the other way round, and committed before the receiver follows it.
    m_controller->GetOptions().hapticsDisabled = !enabled;
    m_controller->CommitOptions();
    UpdateReceiver();
}

void DeviceHapticManager::UpdateReceiver() {
    m_hapticReceiver->SetEnabled(hapticsEnabled() && GameOptions::IsHapticSupported());
}

}  // namespace Tandwick
