/*
 * Registers the month's visuals and the doodle settings as asset types.
 */
#include "Game/Levels/LevelSeasonalVisuals.h"

namespace Tandwick {

REGISTER_ASSET(LevelSeasonalVisuals);
REGISTER_ASSET(SeasonalDoodlesConfig);

}  // namespace Tandwick
