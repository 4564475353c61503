#pragma once

namespace Tandwick {

class LevelDescription;

/// What the board screens ask of the calendar.
namespace LeaderboardUtils {

/// Whether the player has completed the level on any day.
bool IsLevelCompleted(const LevelDescription& level);

}  // namespace LeaderboardUtils
}  // namespace Tandwick
