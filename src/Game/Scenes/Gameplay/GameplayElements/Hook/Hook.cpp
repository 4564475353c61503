/*
 * Registers the hook and its slider, and has each hook tracked.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Hook/Hook.h"

namespace Tandwick {

REGISTER_COMPONENT(Hook);
REGISTER_COMPONENT(SliderWithHook);
REGISTER_STEP(SliderWithHook);

void Hook::OnCreate() {
    ObjectTracker::Track(*this);
}

}  // namespace Tandwick
