/*
 * Registers the speed-up settings as a type of asset.
 */
#include "Game/Scenes/Shared/AnimationSpeedUpConfig.h"

#include "Engine/Data/Asset.h"

namespace Tandwick {

REGISTER_ASSET(AnimationSpeedUpConfig);

}  // namespace Tandwick
