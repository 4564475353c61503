#pragma once

#include "Modules/Scenes/Scenes.h"

namespace Tandwick {

/// Lets a scene switch that is being held go ahead once the screen's animation has taken it away.
template <class Animation>
void ReleaseSwitchAfterDisappearance(Animation& animation) {
    animation.onDisappeared.Connect(animation, [] { Scenes::SetAllowSceneActivation(true); });
    animation.PlayDisappearance();
}

/// Switches to another screen, which waits until this one has gone.
template <class Controller, class Animation>
void LeaveScreenFor(Animation& animation, typename Controller::Settings settings = {}) {
    Scenes::SetAllowSceneActivation(false);
    Scenes::SwitchTo<Controller>(std::move(settings));
    ReleaseSwitchAfterDisappearance(animation);
}

}  // namespace Tandwick
