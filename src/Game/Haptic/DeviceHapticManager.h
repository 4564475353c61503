#pragma once

#include "Game/Haptic/IHapticManager.h"
#include "Platform/Haptics/HapticReceiver.h"

namespace Tandwick {

class OrvaneController;

/// Lets haptics through while the player wants them and the device has them.
class DeviceHapticManager final : public Component, public IHapticManager {
public:
    bool hapticsEnabled() const override;
    void SetHapticsEnabled(bool enabled) override;

private:
    void OnCreate() override;
    void OnStart() override { ApplyOption(); }
    /// A controller may be plugged in or pulled out at any time.
    void OnUpdate() override { UpdateReceiver(); }
    void ApplyOption() { SetHapticsEnabled(hapticsEnabled()); }
    void UpdateReceiver();

    Ref<HapticReceiver> m_hapticReceiver;
    /// Holds the player's option.
    OrvaneController* m_controller = nullptr;

    COMPONENT(DeviceHapticManager, Component, (m_hapticReceiver))
};

}  // namespace Tandwick
