#pragma once

#include <array>
#include <optional>

#include "Game/GameProgress/CalendarBookmarkState.h"
#include "Game/GameProgress/LevelRecord.h"
#include "Game/Levels/LevelPackDescription.h"
#include "Game/Skins/CollectionUnlockStatus.h"

namespace Tandwick {

class DailyBonuses;
class GameProgress;
class LevelDescription;
class LevelPackRegistry;
struct OriginalSaveState;
struct WinStreakRewards;

/// What a calendar level just played earned, compared with where the player stood before it: the calendar's reward
/// sequence plays these gains in turn and decides nothing of its own.
struct CalendarRewards {
    /// The streak counter's step. At most one streak is shown, the medal streak first.
    struct Streak {
        int from = 0;
        int to = 0;
        bool isMedal = false;

        bool operator==(const Streak&) const = default;
    };

    /// Stars flying from the day into the month's skin indicator, whose bar counts from `from` to `to` of `max`.
    struct StarFlight {
        int from = 0;
        int to = 0;
        int max = 0;
        bool bar = false;

        bool operator==(const StarFlight&) const = default;
    };

    /// One bookmark's flags; `gained` is what the sequence celebrates.
    struct Bookmark {
        bool before = false;
        bool earned = false;
        bool reachable = false;

        bool gained() const { return !before && earned; }
    };

    /// Null when the level has no record, or when it gained no stars or crown and did not end the free hints: the
    /// calendar then plays its plain appearance.
    static std::optional<CalendarRewards> Of(const OriginalSaveState& before, const GameProgress& progress,
                                             DateTime now, const LevelPackRegistry& registry, DailyBonuses& bonuses,
                                             const WinStreakRewards& starSkins, const LevelDescription& level);

    /// Daily play, month complete and perfect month, in the order in which they unfold.
    std::array<Bookmark, 3> bookmarks() const;
    bool anyBookmarkGained() const;

    // The level.
    LevelRecord record;
    LevelRecord::Progress previous;
    /// The daily progress when it is the best, else that of any day.
    LevelRecord::Progress now;
    bool showStars = false;
    bool showCrown = false;
    int bonusStarsReceived = 0;

    // Shields and hints. The indicators start from the counts before the level.
    int shieldsBefore = 0;
    int hintsBefore = 0;
    int newShields = 0;
    /// What the counters show once the gains have landed.
    int shieldsNow = 0;
    int hintsNow = 0;
    /// Also with no new shield, when the day's shield was due but the player already held the most.
    bool showShields = false;
    /// With the starting hints once the free-hint phase is over, since they count from then on.
    int newHints = 0;
    bool freeHintsEnded = false;

    // The player.
    std::optional<Streak> streak;
    bool starSkinUnlocked = false;

    // The month.
    LevelPackDescription levelPack;
    CalendarBookmarkState reachable;
    CalendarBookmarkState earned;
    CalendarBookmarkState before;
    CollectionUnlockStatus statusBefore;
    CollectionUnlockStatus status;
    /// An item of the month's collection was unlocked.
    bool unlockedNow = false;
    /// The bottom buttons wait for the end of the sequence.
    bool delayedButtons = false;
    /// The skin indicator appears with its progress bar.
    bool indicatorBar = false;
    /// The month's stars rose: stars fly, and the bonus stars show.
    bool monthStarsGained = false;
    /// Up to the old bar's end when an item was unlocked.
    StarFlight flight;
    /// After an unlock, the stars toward the next item, when they are fewer than where the old bar began.
    std::optional<StarFlight> nextFlight;
};

}  // namespace Tandwick
