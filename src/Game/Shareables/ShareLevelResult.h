#pragma once

#include <string>

namespace Tandwick {

class GameProgress;
class LevelDescription;
struct PlayerStatistics;

/// Puts a result into a few lines of text and opens the platform's share sheet with them. Each says whether there
/// was anything to share.
namespace ShareLevelResult {

/// The player's best on a level that they have completed.
bool Share(const std::string& screenName, const LevelDescription& level, const GameProgress& progress);
/// Prefers the player's row of the board, with their rank, if it has been loaded.
bool ShareStreak(const std::string& screenName, const LevelDescription& level, int cachedDailyStreak,
                 int cachedMedalStreak);

void ShareStatistics(const PlayerStatistics& statistics);

}  // namespace ShareLevelResult

}  // namespace Tandwick
