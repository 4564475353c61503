#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// The switch of all haptics: they reach the device only while it is enabled.
class HapticReceiver final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(HapticReceiver, Component, ())
};

}  // namespace Tandwick
