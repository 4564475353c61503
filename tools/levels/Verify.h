#pragma once

#include <string>

namespace Tandwick {

class Stage;

/// Throws, saying why, unless the level's hint replays to a win with every star and no complaint, and its touches win
/// when they are made live at low, common and high frame rates.
void VerifyLevel(Stage& stage, const std::string& name);

}  // namespace Tandwick
