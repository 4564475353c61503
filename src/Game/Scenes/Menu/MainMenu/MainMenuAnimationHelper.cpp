/*
 * Registers the component whose inline callbacks turn clip events into signals.
 */
#include "Game/Scenes/Menu/MainMenu/MainMenuAnimationHelper.h"

#include "Engine/Animation/ClipPlayer.h"

namespace Tandwick {

REGISTER_COMPONENT(MainMenuAnimationHelper);

}  // namespace Tandwick
