#pragma once

#include <string_view>

#include "Stage.h"

namespace Tandwick {

/// Whether a live event's run may play the level: it is in the calendar's pack of some event.
bool IsEventLevel(std::string_view levelName);

/// Throws a DataError unless the level's hint still wins with every star, and its touches made live still win, with
/// the collectibles of each quest beside its stars, wherever the game's dice put them.
void CheckQuestFruit(Stage& stage, const Template<LevelInfo>& level);

}  // namespace Tandwick
