#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Puts its object's canvas in front of the main camera, which a template has no way to name.
class SetCameraCanvas final : public Component {
    void OnStart() override;

    COMPONENT(SetCameraCanvas, Component, ())
};

}  // namespace Tandwick
