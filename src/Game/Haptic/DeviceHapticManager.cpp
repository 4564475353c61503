#include "Game/Haptic/DeviceHapticManager.h"

#include "Game/Orvane/OrvaneController.h"
#include "Game/Orvane/PlayerEvents.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(DeviceHapticManager);

void DeviceHapticManager::OnCreate() {
    Keep(EventBus::Subscribe<OnPlayerStateChanged>([this] { ApplyOption(); }));
}

bool DeviceHapticManager::hapticsEnabled() const {
    return !Services::Get<OrvaneController>().GetOptions().hapticsDisabled;
}

void DeviceHapticManager::SetHapticsEnabled(bool enabled) {
    auto& orvane = Services::Get<OrvaneController>();
    orvane.GetOptions().hapticsDisabled = !enabled;
    orvane.CommitOptions();
    UpdateReceiver();
}

void DeviceHapticManager::UpdateReceiver() {
    m_hapticReceiver->SetEnabled(hapticsEnabled() && GameOptions::IsHapticSupported());
}

}  // namespace Tandwick
