/*
 * Takes a snapshot of a month's looks, split into locked and unlocked, with the numbers for the
 * progress bar. Create asks a LockedSkinsAccessor for each look, and GetSlotStatus later searches
 * both lists.
 */
#include "Game/Skins/CollectionUnlockStatus.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Game/Levels/LevelPackDescription.h"
#include "Game/Skins/LockedSkinsAccessor.h"

namespace Tandwick {

CollectionUnlockStatus CollectionUnlockStatus::Create(const LevelPackDescription& levelPack,
                                                      const GameProgress& progress, const LevelPackRegistry& registry,
                                                      DateTime now) {
    CollectionUnlockStatus status;
    if (!levelPack.isValid()) {
        return status;
    }
    const LockedSkinsAccessor skins(levelPack, progress, registry, now);
    const int stars = status.starsInMonthCollectedTotal = skins.starsAcquiredInMonth();

    int lastPassed = 0;
    for (const SlotType type : kSkinSlotTypes) {
        const LockedSkinAccessor skin = skins.Get(type);
        const int price = skin.starsRequired();
        auto& slots = skin.isUnlocked() ? status.slotsUnlocked : status.slotsYetToUnlockSorted;
        // Inserting at the upper bound keeps the list sorted, and looks of equal price stay in the
        // order of kSkinSlotTypes.
        slots.insert(std::ranges::upper_bound(slots, price, {}, &SlotStatus::starsRequiredAbsolute),
                     {type, skin.isUnlocked(), std::max(0, price - stars), price});
        // Compares the month's own stars and does not ask isUnlocked, because a month with the
        // same visuals may have unlocked a look that these stars have not reached.
        if (price <= stars) {
            lastPassed = std::max(lastPassed, price);
        }
    }
    // With 12 stars and prices of 5, 10 and 20, the last one passed is 10, so the bar stands at 2
    // of 10. When nothing is locked, both numbers stay 0.
    if (!status.slotsYetToUnlockSorted.empty()) {
        status.starProgressBarRequired = status.slotsYetToUnlockSorted.front().starsRequiredAbsolute - lastPassed;
        status.starProgressBarCurrent = stars - lastPassed;
    }
    return status;
}

CollectionUnlockStatus::SlotStatus CollectionUnlockStatus::GetSlotStatus(SlotType slotType) const {
    for (const auto* slots : {&slotsYetToUnlockSorted, &slotsUnlocked}) {
        if (const auto found = std::ranges::find(*slots, slotType, &SlotStatus::type); found != slots->end()) {
            return *found;
        }
    }
    Log::Error("Couldn't find the slot type!");
    return {};
}

}  // namespace Tandwick
