/*
 * Registers the component, whose whole behaviour is inline in its header.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Decoration/StaticRotation.h"

namespace Tandwick {

REGISTER_COMPONENT(StaticRotation);

}  // namespace Tandwick
