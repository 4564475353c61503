#pragma once

#include <string>

namespace Tandwick {

class LevelDescription;

/// What the board screens and the shares ask of the calendar.
namespace LeaderboardUtils {

/// Whether the player has completed the level on any day.
bool IsLevelCompleted(const LevelDescription& level);

/// The first and last day of the week of today's level, as "Dec 21" and "27", or "Dec 28" and "Jan 3".
struct WeekTitle {
    std::string firstDate;
    std::string secondDate;
};
WeekTitle GetWeeklyLeaderboardDatesTitle();

}  // namespace LeaderboardUtils
}  // namespace Tandwick
