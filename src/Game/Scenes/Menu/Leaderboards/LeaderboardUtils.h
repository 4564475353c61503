#pragma once

namespace Tandwick {

class LevelDescription;
class GameProgress;

/// What the board screens ask of the calendar.
namespace LeaderboardUtils {

/// Whether the player has completed the level on any day.
bool IsLevelCompleted(const GameProgress& progress, const LevelDescription& level);

}  // namespace LeaderboardUtils
}  // namespace Tandwick
