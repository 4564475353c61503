#pragma once

#include <vector>

#include "Engine/Calendar/DateTime.h"
#include "Game/GameProgress/SkinEvents.h"

namespace Tandwick {

class GameProgress;
class LevelPackDescription;
class LevelPackRegistry;

/// Which of a month's six looks the player has unlocked, and how far it is to the next.
struct CollectionUnlockStatus {
    using SlotType = SkinSlotType;

    /// One of the looks.
    struct SlotStatus {
        SlotType type = SlotType::GlumphOutfit;
        bool isUnlocked = false;
        /// The stars that the month's own total still lacks.
        int starsRequiredRelative = 0;
        int starsRequiredAbsolute = 0;
    };

    /// For the player of `progress` at the time `now`. An invalid pack has no slots.
    static CollectionUnlockStatus Create(const LevelPackDescription& levelPack, const GameProgress& progress,
                                         const LevelPackRegistry& registry, DateTime now);

    SlotStatus GetSlotStatus(SlotType slotType) const;
    bool shouldShowProgressBar() const { return starProgressBarRequired > 0 && !slotsYetToUnlockSorted.empty(); }

    // The bar runs from the last look that the month's own stars have passed to the next locked one.
    int starProgressBarCurrent = 0;
    int starProgressBarRequired = 0;
    int starsInMonthCollectedTotal = 0;
    // The cheapest first, in both.
    std::vector<SlotStatus> slotsYetToUnlockSorted;
    std::vector<SlotStatus> slotsUnlocked;
};

}  // namespace Tandwick
