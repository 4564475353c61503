#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/Slider/SliderWithObject.h"

namespace Tandwick {

/// Marks a body that ropes hang from.
class Hook final : public Component {
    void OnCreate() override;

    COMPONENT(Hook, Component, ())
};

using SliderWithHook = SliderWithObject<Hook>;

}  // namespace Tandwick
