/*
 * Registers the component, whose header holds only lists of interface parts.
 */
#include "Game/Scenes/Gameplay/Visuals/GameplayInterfaceLinks.h"

namespace Tandwick {

REGISTER_COMPONENT(GameplayInterfaceLinks);

}  // namespace Tandwick
