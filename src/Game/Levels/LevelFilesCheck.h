#pragma once

#include <span>
#include <vector>

#include "Game/Levels/LevelDescription.h"

namespace Tandwick {

/// The check at start-up that the main menu can open every day it offers, so that a missing or damaged level file is
/// found before a player taps its day.
namespace LevelFilesCheck {

/// The days that the main menu's cards may show at `now`: from the oldest card of a clock that is not yet trusted to
/// tomorrow's, which a trusted one adds. The practice levels come in near the start.
std::vector<LevelDescription> MenuLevels(const LevelPackRegistry& registry, DateTime now);

/// Throws a DataError that names the file of the first level that cannot be loaded.
void RequireFiles(LevelLoader& loader, std::span<const LevelDescription> levels);

}  // namespace LevelFilesCheck
}  // namespace Tandwick
