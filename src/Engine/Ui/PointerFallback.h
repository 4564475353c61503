#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Makes its object the one that is hit wherever no graphic is, so that its handlers get the touches the interface
/// leaves alone. It needs no canvas. Of several, the one enabled last counts.
class PointerFallback final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(PointerFallback, Component, ())
};

}  // namespace Tandwick
