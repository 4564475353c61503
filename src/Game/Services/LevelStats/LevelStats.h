#pragma once

#include "Engine/Calendar/DateTime.h"
#include "Engine/Tasks/Task.h"
#include "Game/GameProgress/LevelDifficulty.h"

namespace Tandwick {

class GameProgress;
class LevelDescription;
class PlayerProgress;

/// How all players are doing on today's level, as its card in the main menu tells it.
namespace LevelStats {

/// The sizes of two of today's boards. One that did not load counts nobody, and says so.
struct PlayerCounts {
    int launched = 0;
    int allStars = 0;
    /// A board could not be read: the counts say nothing about the other players.
    bool failed = false;
};

/// What the card's block of global stats is to show.
struct GlobalStats {
    enum class State {
        /// Nothing: the player's own badges take the place.
        Hidden,
        /// Nobody has all the stars yet.
        NotCompleted,
        SomePlayersCompleted,
        /// The same, counting up or down from `previousPercentage`, as the rating has changed since the last visit.
        Changed,
    };

    State state = State::Hidden;
    /// From 1 to 99.
    int percentage = 0;
    int previousPercentage = 0;
    LevelDifficulty difficulty = LevelDifficulty::Unknown;

    bool operator==(const GlobalStats&) const = default;
};

/// Syncs both boards at once, with retries.
Task<PlayerCounts> LoadTodayCounts();
/// The same, but nobody, and no request, for a level under five minutes old that the player has not passed.
Task<PlayerCounts> LoadCountsUnlessJustStarted(const LevelDescription& level, const GameProgress& progress,
                                               DateTime now);

/// Also notes in the progress what the player has now seen, for the next commit to save. After a failed load the card
/// shows again what it showed last for this level, and the note is kept.
GlobalStats SelectState(GameProgress& progress, const LevelDescription& level, PlayerCounts counts);
/// Stores a rating other than Unknown, and reports it when it differs from the last one of any level.
void RecordDifficulty(PlayerProgress& player, const LevelDescription& level, LevelDifficulty difficulty);

}  // namespace LevelStats
}  // namespace Tandwick
