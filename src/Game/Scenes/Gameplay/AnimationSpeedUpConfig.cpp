/*
 * Registers AnimationSpeedUpConfig as an asset and does nothing else.
 */
#include "Game/Scenes/Gameplay/AnimationSpeedUpConfig.h"

#include "Engine/Data/Asset.h"

namespace Tandwick {

REGISTER_ASSET(AnimationSpeedUpConfig);

}  // namespace Tandwick
