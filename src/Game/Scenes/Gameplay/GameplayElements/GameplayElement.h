#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Marks the root object of every element, for whoever needs them all.
class GameplayElement final : public Component {
    void OnCreate() override;

    COMPONENT(GameplayElement, Component, ())
};

}  // namespace Tandwick
