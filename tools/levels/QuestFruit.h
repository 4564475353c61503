#pragma once

#include <string_view>

#include "Stage.h"

namespace Tandwick {

/// Whether a live event's run may play the level: it is in the calendar's pack of some event.
bool IsEventLevel(std::string_view levelName);

/// Throws a DataError unless the level's hint still plays as it did, to the bit, and its touches made live still win,
/// with the collectibles of each quest beside its stars, wherever the game's dice put them, and the level's clock
/// held while Glumph greets, as an event level's is. `plain` is the replay of the hint without them.
void CheckQuestFruit(Stage& stage, const Template<LevelInfo>& level, const Play& plain);

}  // namespace Tandwick
