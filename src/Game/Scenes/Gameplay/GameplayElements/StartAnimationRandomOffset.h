#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Gives its object's animator a random "Offset", so that copies of an element do not move in step.
class StartAnimationRandomOffset final : public Component {
    void OnCreate() override;

    COMPONENT(StartAnimationRandomOffset, Component, ())
};

}  // namespace Tandwick
