/*
 * Registers the component, whose behaviour is inline in its header.
 */
#include "Game/Scenes/Menu/Effects/SetScaleOnEnabled.h"

namespace Tandwick {

REGISTER_COMPONENT(SetScaleOnEnabled);

}  // namespace Tandwick
